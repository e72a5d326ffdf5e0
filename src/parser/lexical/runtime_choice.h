#pragma once

#include <cstddef>

#include "parser/kernel/parser.h"

namespace corvane::parser {

// The ordered choice over `count` (at least one) alternatives picked at run time:
// `alternative(p, i)` runs the i-th. The same rules as `alt`: a later alternative runs only
// after every earlier one failed without consuming, from the same state; failures merge (the
// farther error wins, the longer failure state is kept, the later one on a tie); an empty
// success takes the merged earlier failure as hints. The first alternative's outcome passes
// through unchanged.
// What a parser run left behind, so that a choice can take it in place of running the same
// alternative again from the same state (the parses it stands for have no other effects).
struct KeptOutcome {
  Outcome res;
  State end;
  Err err;
  Hints hints;

  static KeptOutcome capture(const Parser& p, Outcome r) {
    KeptOutcome o{r, p.s, Err(), Hints()};
    keepLeft(p, r, o.err, o.hints);
    return o;
  }
  Outcome replay(Parser& p) const {
    p.s = end;
    restoreLeft(p, res, err, hints);
    return res;
  }
};

// The rest of the choice in a quiet pass: only the farther error place and the longer state are kept.
template <class F>
Outcome quietChoice(Parser& p, const State& start, size_t count, F&& alternative) {
  State errAt = p.err.at;
  State longest = p.s;
  for (size_t i = 1; i < count; ++i) {
    p.s = start;
    const Outcome r = alternative(p, i);
    if (isOk(r)) return r;
    if (errAt.off > p.err.at.off) p.err.at = errAt;
    if (longest.off > p.s.off) p.s = longest;
    if (r == ConsumedError) return r;
    errAt = p.err.at;
    longest = p.s;
  }
  p.err.at = errAt;
  p.s = longest;
  return EmptyError;
}

template <class F>
Outcome choiceReserved(Parser& p, size_t count, F&& alternative) {
  const State start = p.s;
  Outcome r = alternative(p, size_t{0});
  if (r != EmptyError) return r;
  if (p.quiet) return quietChoice(p, start, count, alternative);
  Err merged = p.err;
  State longest = p.s;
  for (size_t i = 1; i < count; ++i) {
    p.s = start;
    r = alternative(p, i);
    if (r == ConsumedOk) return r;
    if (r == EmptyOk) {
      p.h = concatHints(toHints(merged, p.s), p.h);
      return r;
    }
    p.mergeErr(merged);
    if (longest.off > p.s.off) p.s = longest;
    if (r == ConsumedError) return r;
    merged = p.err;
    longest = p.s;
  }
  p.err = merged;
  p.s = longest;
  return EmptyError;
}

}  // namespace corvane::parser
