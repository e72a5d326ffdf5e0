#pragma once

#include "parser/kernel/error.h"
#include "parser/kernel/hints.h"
#include "parser/kernel/outcome.h"
#include "parser/kernel/parse_context.h"
#include "parser/kernel/state.h"

namespace corvane::parser {

// Sequencing: feed it the result of each step in order; it keeps the consumed flag and
// the pending hints, and turns an empty failure after consumed steps into a consumed one.
//   Seq seq(p);
//   if (!seq(stepA(p))) return seq.fail();
//   ...
//   return seq.ok();
class Seq {
 public:
  explicit Seq(Parser& p) : p_(p) {}

  // Successes are the common case and stay inline; failures take the out-of-line path.
  bool operator()(Outcome r) {
    if (r == ConsumedOk) {
      consumed_ = true;
      hints_ = p_.h;
      return true;
    }
    if (r == EmptyOk) {
      if (p_.h.n) hints_ = concatHints(hints_, p_.h);
      return true;
    }
    if (r == EmptyError && hints_.n == 0) {  // no pending hints to add (always so in a quiet pass)
      failRes_ = errorOutcome(consumed_);
      return false;
    }
    return failed(r);
  }
  Outcome fail() const { return failRes_; }
  Outcome ok() {
    p_.h = hints_;
    return okOutcome(consumed_);
  }
  bool consumed() const { return consumed_; }
  const Hints& pending() const { return hints_; }

 private:
  [[gnu::noinline]] bool failed(Outcome r) {
    if (r == EmptyError) {
      addHints(p_.err, hints_);
      failRes_ = errorOutcome(consumed_);
    } else {
      failRes_ = ConsumedError;
    }
    return false;
  }

  Parser& p_;
  bool consumed_ = false;
  Hints hints_;
  Outcome failRes_ = EmptyError;
};

// p <|> q <|> ...: each alternative runs from the same state while the previous ones fail
// without consuming; errors of failed alternatives merge, the longer failure state wins
// (the later one on a tie), and an empty success takes the earlier failure as hints.
namespace detail {
// Whether an alternative's outcome `r` (its state in `p`) ends a choice whose earlier
// alternatives failed empty with `e1` and the longer failure state `s1`. When it does not, `p`
// holds the merged failure.
inline bool altEnds(Parser& p, const Err& e1, const State& s1, Outcome r) {
  switch (r) {
    case ConsumedOk: return true;
    case EmptyOk: p.h = concatHints(toHints(e1, p.s), p.h); return true;
    default: break;
  }
  mergeErrorInto(p.err, e1, p.text);
  if (s1.off > p.s.off) p.s = s1;
  return r == ConsumedError;
}

// The same for a quiet pass: only the farther error place and the longer state are kept.
inline bool quietAltEnds(Parser& p, const State& e1At, const State& s1, Outcome r) {
  if (isOk(r)) return true;
  if (e1At.off > p.err.at.off) p.err.at = e1At;
  if (s1.off > p.s.off) p.s = s1;
  return r == ConsumedError;
}

inline Outcome altTail(Parser&, const State&, const Err&, const State&) { return EmptyError; }

template <class F, class... Rest>
Outcome altTail(Parser& p, const State& s0, const Err& e1, const State& s1, F&& f, Rest&&... rest) {
  p.s = s0;
  Outcome r = f(p);
  if (altEnds(p, e1, s1, r) || sizeof...(rest) == 0) return r;
  Err merged = p.err;
  State longest = p.s;
  return altTail(p, s0, merged, longest, rest...);
}

inline Outcome quietAltTail(Parser&, const State&, const State&, const State&) { return EmptyError; }

template <class F, class... Rest>
Outcome quietAltTail(Parser& p, const State& s0, const State& e1At, const State& s1, F&& f, Rest&&... rest) {
  p.s = s0;
  Outcome r = f(p);
  if (quietAltEnds(p, e1At, s1, r) || sizeof...(rest) == 0) return r;
  const State errAt = p.err.at;
  const State longest = p.s;
  return quietAltTail(p, s0, errAt, longest, rest...);
}
}  // namespace detail

// The rest of an ordered choice begun at `s0` whose earlier alternatives failed empty, leaving
// their error and state in `p`.
template <class... Rest>
Outcome altRest(Parser& p, const State& s0, Rest&&... rest) {
  const State failedAt = p.s;
  if (p.quiet) {
    const State errAt = p.err.at;
    return detail::quietAltTail(p, s0, errAt, failedAt, rest...);
  }
  const Err e1 = p.err;
  return detail::altTail(p, s0, e1, failedAt, rest...);
}

template <class F, class... Rest>
Outcome alt(Parser& p, F&& f, Rest&&... rest) {
  State s0 = p.s;
  Outcome r = f(p);
  if (r != EmptyError || sizeof...(rest) == 0) return r;
  return altRest(p, s0, rest...);
}

// try: a failure gives the input back; the error keeps its own position.
template <class F>
Outcome attempt(Parser& p, F&& f) {
  State s0 = p.s;
  Outcome r = f(p);
  if (isOk(r)) return r;
  p.s = s0;
  return EmptyError;
}

// Runs f without consuming: a success ends at the start with no hints; failures pass through.
template <class F>
Outcome lookAhead(Parser& p, F&& f) {
  State s0 = p.s;
  Outcome r = f(p);
  if (!isOk(r)) return r;
  p.s = s0;
  p.h = Hints();
  return EmptyOk;
}

// Optional part: an empty failure becomes an empty success that leaves the failure as hints.
// `present` tells whether f succeeded.
template <class F>
Outcome optional(Parser& p, F&& f, bool* present = nullptr) {
  State s0 = p.s;
  Outcome r = f(p);
  if (present) *present = isOk(r);
  if (r != EmptyError) return r;
  p.s = s0;
  hintFailure(p, s0);
  return EmptyOk;
}

// Repetition: runs f until it fails without consuming; a consumed failure fails the whole.
// An iteration that succeeds without consuming ends the repetition, so it always ends.
template <class F>
Outcome many(Parser& p, F&& f) {
  Seq seq(p);
  for (;;) {
    bool present = false;
    Outcome r = optional(p, f, &present);
    if (!seq(r)) return seq.fail();
    if (!present || r == EmptyOk) break;
  }
  return seq.ok();
}

// label L: names what an empty failure expected; on success the newest hint becomes
// L (nothing consumed) or "the rest of L" (input consumed).
template <class F>
Outcome label(Parser& p, ItemId l, F&& f) {
  Outcome r = f(p);
  switch (r) {
    case EmptyError:
      if (!p.quiet && !p.err.isMessage) p.err.expected = ExpSet::of(l);
      break;
    case EmptyOk:
      if (p.h.n) p.h.first = ExpSet::of(l);
      break;
    case ConsumedOk:
      if (p.h.n) p.h.first = ExpSet::of(itemInfo(l).restOf);
      break;
    case ConsumedError: break;
  }
  return r;
}

// hidden: a label with no name: an empty failure expects nothing, a success drops its newest hint.
template <class F>
Outcome hidden(Parser& p, F&& f) {
  Outcome r = f(p);
  if (r == EmptyError) {
    if (!p.quiet && !p.err.isMessage) p.err.expected = ExpSet();
  } else if (isOk(r)) {
    p.h.dropFirst();
  }
  return r;
}

}  // namespace corvane::parser
