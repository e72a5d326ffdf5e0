#pragma once

#include <vector>

#include "parser/kernel/parser.h"
#include "syntax/spanned.h"

namespace corvane::parser {

inline syntax::SourcePos sourcePos(const State& s) { return syntax::SourcePos{s.off, s.line, s.col}; }

// Runs `f(p, value)` and locates its value: the span runs from the position before it to the
// position after everything it consumed (the next token, when it ends with a lexeme). Consumes,
// fails and hands on hints exactly as `f`; adds nothing of its own.
template <class T, class F>
Outcome withSpan(Parser& p, syntax::Spanned<T>& out, F&& f) {
  syntax::SourcePos start = sourcePos(p.s);
  Outcome r = f(p, out.value);
  if (isOk(r)) {
    out.start = start;
    out.end = sourcePos(p.s);
  }
  return r;
}

// The items of a recovering list that parsed, in order, each with its span; failed items
// (absent values) are dropped.
template <class T>
std::vector<syntax::Spanned<T>> keepPresent(const std::vector<syntax::Spanned<syntax::Opt<T>>>& entries) {
  std::vector<syntax::Spanned<T>> items;
  items.reserve(entries.size());
  for (const auto& entry : entries)
    if (auto item = syntax::spannedIfPresent(entry)) items.push_back(*item);
  return items;
}

}  // namespace corvane::parser
