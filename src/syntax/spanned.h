#pragma once

#include <compare>
#include <cstdint>

#include "syntax/opt.h"

namespace corvane::syntax {

// A position in the source text. The file name is held once per parse result,
// not per position.
struct SourcePos {
  uint32_t offset = 0;  // byte offset in the UTF-8 text
  uint32_t line = 1;    // from 1
  uint32_t col = 1;     // from 1, in code points, tabs advancing to the next tab stop

  friend constexpr bool operator==(const SourcePos&, const SourcePos&) = default;
  friend constexpr auto operator<=>(const SourcePos&, const SourcePos&) = default;
};

// A tree value with the span it was parsed from: the start of its first token
// up to where the next token begins (or the end of the input), so the spans of
// consecutive constructs abut. An absent optional construct has an empty span
// at the next token.
template <class T>
struct Spanned {
  SourcePos start;
  SourcePos end;
  T value;
};

// A located optional value as an optional located value: a present value keeps
// its span, an absent one yields nothing (a failed item is dropped together
// with its span).
template <class T>
constexpr Opt<Spanned<T>> spannedIfPresent(const Spanned<Opt<T>>& i) {
  if (!i.value.has) return {};
  return Spanned<T>{i.start, i.end, i.value.value};
}

template <class T>
constexpr Opt<Spanned<T>> spannedIfPresent(const Spanned<const T*>& i) {
  if (i.value == nullptr) return {};
  return Spanned<T>{i.start, i.end, *i.value};
}

}  // namespace corvane::syntax
