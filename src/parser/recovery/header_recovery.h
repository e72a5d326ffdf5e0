#pragma once

#include <cstdint>

#include "parser/kernel/parser.h"
#include "parser/recovery/recovery.h"

namespace corvane::parser {

// Where the text after a broken header can be no more of it: a ";", or a reserved word that
// begins or ends a statement, a body or a declaration. Used as a look-ahead.
Outcome headerCannotGoOn(Parser& p);

// Never matches: a header whose body has no place of its own to resume at.
Outcome noResume(Parser& p);

namespace detail {

// The stop of a header's skip: where its body resumes, or where the header can be no more.
template <Outcome (*resume)(Parser&)>
Outcome headerStop(Parser& p) {
  return alt(p, resume, headerCannotGoOn);
}

}  // namespace detail

// A statement's header (the condition of an "if" and its "then", a loop's scheme and its "loop",
// a case selector and its "is", a sensitivity list and its ")") read so that a fault in it costs
// the statement nothing: when `header` fails, the input is skipped to `closer` (the header's last
// token, read) or to where `resume` matches (the body's first token, left in the input), and the
// header's error is recorded; the rest of the statement is then read as usual, and its own closer
// closes it. Where the skip meets first what no header holds (see headerCannotGoOn) or the end
// of the input, nothing is recorded and the header's failure stands as it was, for the recovery
// of the statement around it. A header that went as deep as the nesting limit allows fails as it
// did. Succeeds as `recoverItem` does after a skip (no value, hints as it gives them).
template <Outcome (*closer)(Parser&), Outcome (*resume)(Parser&) = noResume, class Header>
Outcome recoverHeader(Parser& p, Header&& header) {
  const bool outerHitLimit = p.nestingLimitHit;
  p.nestingLimitHit = false;
  const Outcome r = header(p);
  const bool hitLimit = p.nestingLimitHit;
  p.nestingLimitHit = outerHitLimit || hitLimit;
  if (isOk(r) || hitLimit) return r;
  const Err e = p.err;
  const State failedAt = p.s;
  const uint32_t outerStop = p.skipStoppedAt;
  p.skipStoppedAt = UINT32_MAX;
  const Outcome skip = skipToResync(p, closer, detail::headerStop<resume>);
  const bool stopped = p.skipStoppedAt != UINT32_MAX;
  p.skipStoppedAt = outerStop;
  bool resumes = isOk(skip);
  if (resumes && stopped) {
    const State at = p.s;
    resumes = isOk(lookAhead(p, resume));
    p.s = at;
  }
  if (!resumes) {
    p.s = failedAt;
    p.err = e;
    return r;
  }
  p.record(e);
  if (skip == EmptyOk) p.s = failedAt;
  p.h = (r == ConsumedError && skip == ConsumedOk) ? Hints() : toHints(e, p.s);
  return skip == ConsumedOk ? ConsumedOk : EmptyOk;
}

}  // namespace corvane::parser
