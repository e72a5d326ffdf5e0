#pragma once

#include "parser/kernel/parser.h"

namespace corvane::parser {

// Runs `f` where its construct may stand and leaves no trace when it fails: the input is given
// back and nothing is left pending, so whatever is read next fails as it would have without the
// attempt. For the optional parts that only newer revisions of the language have.
template <class F>
Outcome unhinted(Parser& p, F&& f) {
  const State s0 = p.s;
  const Outcome r = f(p);
  if (isOk(r)) return r;
  p.s = s0;
  return p.okEmpty();
}

// An empty failure that adds nothing to the errors it merges with (no unexpected item, nothing
// expected): for a form tried only where its first word stands, so that elsewhere every error
// reads as it did before the form was known.
inline Outcome failWithoutTrace(Parser& p) {
  if (p.quiet) return p.failQuietly();
  p.err = Err();
  p.err.at = p.s;
  return EmptyError;
}

}  // namespace corvane::parser
