#pragma once

#include "parser/kernel/parser.h"

namespace corvane::parser {

// Error recovery. A broken item of a list records its error in `p.recovered`, the input is
// skipped to the item's closer (consumed) or to a place where the stop parser matches (left
// in the input), and the item yields nothing, so that parsing goes on behind it.
//
// Closers and stop parsers are callables `Res(Parser&)`; only their success counts.

// One step of the resynchronisation skip: a whole run of trivia, a whole word of identifier
// characters (so that keywords are only ever found at the start of a word: "reuse" does not
// stop at "use"), or else one character. At the end of the input it fails empty there; inside
// a block comment left open it fails after consuming.
Res skipStep(Parser& p);

// Skips the input until the closer (tried first, with backtracking; its input stays consumed)
// or the stop parser (tried as a look-ahead; nothing of it is consumed) matches. Both are tried
// at the start and after every step. Fails at the end of the input, inside an unterminated
// block comment, or where the stop parser fails after consuming. Consumed iff anything was
// skipped or the closer consumed.
template <class Closer, class Stop>
Res skipToResync(Parser& p, Closer&& closer, Stop&& stop) {
  bool stepped = false;
  for (;;) {
    const State at = p.s;
    Res c = attempt(p, closer);
    if (isOk(c)) {
      p.h = Hints();
      return okRes(stepped || c == COk);
    }
    const Err closerErr = p.err;
    p.s = at;
    Res s = lookAhead(p, stop);
    if (isOk(s)) {
      p.s = at;
      p.h = Hints();
      return okRes(stepped);
    }
    if (s == CErr) {
      p.mergeErr(closerErr);
      return CErr;
    }
    p.s = at;
    Res step = skipStep(p);
    if (step != COk) return step == CErr ? CErr : errRes(stepped);
    stepped = true;
  }
}

// Runs `item`; a success passes through unchanged. On a failure with error E at state S (where
// the failing step was attempted), E is recorded, the input is skipped from S, and the item
// yields nothing (`*present` false):
//   item consumed, skip consumed  -> COk, no hints
//   item consumed, skip empty     -> EOk at S, hints of E
//   item empty,    skip consumed  -> COk, hints of E
//   item empty,    skip empty     -> EOk at S, hints of E
//   skip failed                   -> the item's failure again (E at S); E stays recorded
// "Hints of E" are E's expected items when E is a plain error lying where parsing goes on.
template <class Item, class Closer, class Stop>
Res recoverItem(Parser& p, Item&& item, Closer&& closer, Stop&& stop, bool* present = nullptr) {
  Res r = item(p);
  if (present) *present = isOk(r);
  if (isOk(r)) return r;
  const Err e = p.err;
  const State failedAt = p.s;
  p.record(e);
  Res skip = skipToResync(p, closer, stop);
  if (!isOk(skip)) {
    p.s = failedAt;
    p.err = e;
    return r;
  }
  if (skip == EOk) p.s = failedAt;
  p.h = (r == CErr && skip == COk) ? Hints() : toHints(e, p.s);
  return skip == COk ? COk : EOk;
}

// A head read without recovery, then the rest of the item (`production`, which sees what
// `head` produced through the captures of both) read with recovery. A head failure passes
// through and records nothing. The head's pending hints join the reported error, never the
// recorded one.
template <class Head, class Production, class Closer, class Stop>
Res recoverCommitted(Parser& p, Head&& head, Production&& production, Closer&& closer, Stop&& stop,
                     bool* present = nullptr) {
  if (present) *present = false;
  Seq seq(p);
  if (!seq(head(p))) return seq.fail();
  if (!seq(recoverItem(p, production, closer, stop, present))) return seq.fail();
  return seq.ok();
}

// What a recovering list does with an attempt that ended where it began (nothing consumed,
// nothing skipped): repeating it would record the same error forever.
enum class OnStall : uint8_t {
  EndList,    // the stop parser stands here for the enclosing construct: end the list
  SkipToken,  // skip one token (a word or a character, then trivia) and go on
};

// Skips one token and the trivia after it; empty at the end of the input.
Res skipToken(Parser& p);

// A list of recovering items: before each attempt `endTest` runs as a look-ahead (success ends
// the list, its failure's expected items become hints); each attempt is `recoverItem`. An
// attempt that made no progress is handled by `onStall`, so the list always ends and records
// each error once. Items hand their values on through their own captures.
template <class EndTest, class Item, class Closer, class Stop>
Res recoverList(Parser& p, EndTest&& endTest, Item&& item, Closer&& closer, Stop&& stop, OnStall onStall) {
  Seq seq(p);
  for (;;) {
    const State at = p.s;
    Res end = lookAhead(p, endTest);
    if (isOk(end)) break;
    if (end == CErr) {
      seq(CErr);
      return seq.fail();
    }
    p.s = at;
    hintFailure(p, at);
    seq(EOk);
    if (!seq(recoverItem(p, item, closer, stop))) return seq.fail();
    if (p.s.off != at.off) continue;
    if (onStall == OnStall::EndList || p.atEnd()) break;
    if (!seq(skipToken(p))) return seq.fail();
  }
  return seq.ok();
}

// The same list without an end test of its own.
template <class Item, class Closer, class Stop>
Res recoverList(Parser& p, Item&& item, Closer&& closer, Stop&& stop, OnStall onStall) {
  auto never = [](Parser& q) {
    q.err = Err();
    q.err.at = q.s;
    return EErr;
  };
  return recoverList(p, never, item, closer, stop, onStall);
}

}  // namespace corvane::parser
