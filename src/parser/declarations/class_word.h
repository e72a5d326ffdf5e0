#pragma once

#include <cstddef>

#include "parser/kernel/parser.h"
#include "parser/lexical/keyword_choices.h"
#include "syntax/opt.h"

namespace corvane::parser {

// The optional class word of a subprogram parameter: the first of `words` that stands here gives
// the value at its index; when none does, `out` stays absent and the words stay pending.
template <class T, size_t N>
Outcome parseOptionalClassWord(Parser& p, const Kw (&words)[N], const T (&values)[N], syntax::Opt<T>& out) {
  out = {};
  size_t chosen = 0;
  bool present = false;
  Outcome r = optional(p, [&](Parser& q) { return keywordChoice(q, words, chosen); }, &present);
  if (present) out = values[chosen];
  return r;
}

}  // namespace corvane::parser
