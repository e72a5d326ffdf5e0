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

}  // namespace corvane::parser
