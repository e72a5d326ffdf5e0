#pragma once

#include <cstdint>
#include <type_traits>

#include "parser/kernel/parser.h"
#include "parser/kernel/resync_memo.h"

namespace corvane::parser {

// Error recovery. A broken item of a list records its error in `p.recovered`, the input is
// skipped to the item's closer (consumed) or to a place where the stop parser matches (left
// in the input), and the item yields nothing, so that parsing goes on behind it.
//
// Closers and stop parsers are callables `Outcome(Parser&)`; only their success counts.

// One step of the resynchronisation skip: a whole run of trivia, a whole word of identifier
// characters (so that keywords are only ever found at the start of a word: "reuse" does not
// stop at "use"), or else one character. At the end of the input it fails empty there; inside
// a block comment left open it fails after consuming.
Outcome skipStep(Parser& p);

namespace detail {

// Distinct objects, so distinct addresses: one per callable type.
template <class T>
inline char recognizerTag;

// The key of a closer or stop parser (see RecognizerKey), or false for a callable with state of
// its own that gives no key: skips with it are not remembered.
template <class F>
bool recognizerKey(const F& f, RecognizerKey& key) {
  using T = std::remove_cvref_t<F>;
  if constexpr (std::is_function_v<T>) {
    key = {reinterpret_cast<uintptr_t>(&f), 0};
  } else if constexpr (std::is_pointer_v<T> && std::is_function_v<std::remove_pointer_t<T>>) {
    key = {reinterpret_cast<uintptr_t>(f), 0};
  } else if constexpr (requires { f.resyncKey(); }) {
    key = {reinterpret_cast<uintptr_t>(&recognizerTag<T>), static_cast<uint64_t>(f.resyncKey())};
  } else if constexpr (std::is_empty_v<T>) {
    key = {reinterpret_cast<uintptr_t>(&recognizerTag<T>), 0};
  } else {
    return false;
  }
  return true;
}

// The memo's kind for a skip with these recognizers.
template <class Closer, class Stop>
uint32_t resyncKind(Parser& p, const Closer& closer, const Stop& stop) {
  RecognizerKey closerKey, stopKey;
  if (!recognizerKey(closer, closerKey) || !recognizerKey(stop, stopKey)) return ResyncMemo::kNoKind;
  return p.resync.kindOf(closerKey, stopKey);
}

// The end of a skip that reached `from`, where an earlier skip with the same recognizers passed.
Outcome replayResync(Parser& p, const ResyncEnd& end, uint32_t from, bool stepped);

// The places one skip passes, remembered with how it ends; forgotten if it ends otherwise. It
// watches how deep the recognizers go (`Parser::deepest`) from each place on.
class ResyncPath {
 public:
  ResyncPath(Parser& p, uint32_t kind) : p_(p), kind_(kind), mark_(p.resync.mark()), outerDeepest_(p.deepest) {
    p.deepest = p.depth;
  }
  ~ResyncPath() {
    p_.resync.drop(mark_);
    if (outerDeepest_ > p_.deepest) p_.deepest = outerDeepest_;
  }
  ResyncPath(const ResyncPath&) = delete;
  ResyncPath& operator=(const ResyncPath&) = delete;

  bool known(ResyncMemo::Known& out) const { return p_.resync.find(kind_, p_.s.off, p_.depth, out); }
  void pass(uint32_t step) {
    if (kind_ == ResyncMemo::kNoKind || step % ResyncMemo::kMarkEvery != 0) return;
    p_.resync.pass(mark_, p_.s.off, p_.deepest);
    p_.deepest = p_.depth;
  }
  void settle(const ResyncEnd& end) { p_.resync.settle(mark_, kind_, p_.depth, p_.deepest, end); }
  // The rest of the skip is the remembered one's, as deep as it went.
  void settle(const ResyncMemo::Known& known) {
    standForNesting(p_, known.reach);
    p_.resync.settleKnown(mark_, kind_, p_.depth, p_.deepest, known);
  }

 private:
  Parser& p_;
  uint32_t kind_;
  size_t mark_;
  uint32_t outerDeepest_;
};

}  // namespace detail

// Skips the input until the closer (tried first, with backtracking; its input stays consumed)
// or the stop parser (tried as a look-ahead; nothing of it is consumed) matches. Both are tried
// at the start and after every step. Fails at the end of the input, inside an unterminated
// block comment, or where the stop parser fails after consuming; the failure's error and state
// are of no use. Consumed iff anything was skipped or the closer consumed.
//
// Where an earlier skip with the same closer and stop parser passed, this one ends as that one
// did (see ResyncMemo), so skips that run over the same text cost it once.
template <class Closer, class Stop>
Outcome skipToResync(Parser& p, Closer&& closer, Stop&& stop) {
  detail::ResyncPath path(p, detail::resyncKind(p, closer, stop));
  bool stepped = false;
  for (uint32_t steps = 0;; ++steps) {
    const State at = p.s;
    ResyncMemo::Known known;
    if (path.known(known)) {
      path.settle(known);
      return detail::replayResync(p, p.resync.end(known.end), at.off, stepped);
    }
    path.pass(steps);
    Outcome c = attempt(p, closer);
    if (isOk(c)) {
      p.h = Hints();
      path.settle({ResyncEnd::Closed, c == ConsumedOk, false, at, p.s});
      return okOutcome(stepped || c == ConsumedOk);
    }
    const Err closerErr = p.err;
    p.s = at;
    Outcome s = lookAhead(p, stop);
    if (isOk(s)) {
      p.s = at;
      p.h = Hints();
      p.skipStoppedAt = at.off;
      path.settle({ResyncEnd::Stopped, false, false, at, at});
      return okOutcome(stepped);
    }
    if (s == ConsumedError) {
      p.mergeErr(closerErr);
      path.settle({ResyncEnd::Failed, false, true, at, at});
      return ConsumedError;
    }
    p.s = at;
    ++p.resyncSteps;
    Outcome step = skipStep(p);
    if (step != ConsumedOk) {
      path.settle({ResyncEnd::Failed, false, step == ConsumedError, at, at});
      return step == ConsumedError ? ConsumedError : errorOutcome(stepped);
    }
    stepped = true;
  }
}

// Runs `item`; a success passes through unchanged. On a failure with error E at state S (where
// the failing step was attempted), E is recorded, the input is skipped from S, and the item
// yields nothing (`*present` false):
//   item consumed, skip consumed  -> ConsumedOk, no hints
//   item consumed, skip empty     -> EmptyOk at S, hints of E
//   item empty,    skip consumed  -> ConsumedOk, hints of E
//   item empty,    skip empty     -> EmptyOk at S, hints of E
//   skip failed                   -> the item's failure again (E at S); E stays recorded
// "Hints of E" are E's expected items when E is a plain error lying where parsing goes on.
// When the item went as deep as the nesting limit allows, E is "nesting too deep" at E's place:
// the text may be legal, and an alternative that read farther without going as deep would
// otherwise hide why.
template <class Item, class Closer, class Stop>
Outcome recoverItem(Parser& p, Item&& item, Closer&& closer, Stop&& stop, bool* present = nullptr) {
  const bool outerHitLimit = p.nestingLimitHit;
  const uint64_t outerRecords = p.recordsAtItemStart;
  p.nestingLimitHit = false;
  p.recordsAtItemStart = p.recordCount;
  Outcome r = item(p);
  if (present) *present = isOk(r);
  const bool hitLimit = p.nestingLimitHit;
  p.nestingLimitHit = outerHitLimit;
  p.recordsAtItemStart = outerRecords;
  if (isOk(r)) return r;
  const Err e = hitLimit ? nestingTooDeepAt(p.err.at) : p.err;
  const State failedAt = p.s;
  p.record(e);
  Outcome skip = skipToResync(p, closer, stop);
  p.nestingLimitHit = outerHitLimit;
  if (!isOk(skip)) {
    p.s = failedAt;
    p.err = e;
    return r;
  }
  if (skip == EmptyOk) p.s = failedAt;
  p.h = (r == ConsumedError && skip == ConsumedOk) ? Hints() : toHints(e, p.s);
  return skip == ConsumedOk ? ConsumedOk : EmptyOk;
}

// A head read without recovery, then the rest of the item (`production`, which sees what
// `head` produced through the captures of both) read with recovery. A head failure passes
// through and records nothing. The head's pending hints join the reported error, never the
// recorded one.
template <class Head, class Production, class Closer, class Stop>
Outcome recoverCommitted(Parser& p, Head&& head, Production&& production, Closer&& closer, Stop&& stop,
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
Outcome skipToken(Parser& p);

// A list of recovering items: before each attempt `endTest` runs as a look-ahead (success ends
// the list, its failure's expected items become hints and join the error of an attempt that
// fails without consuming); each attempt is `recoverItem`. An attempt that made no progress is
// handled by `onStall`, so the list always ends and records each error once. Items hand their
// values on through their own captures.
template <class EndTest, class Item, class Closer, class Stop>
Outcome recoverList(Parser& p, EndTest&& endTest, Item&& item, Closer&& closer, Stop&& stop, OnStall onStall) {
  Seq seq(p);
  for (;;) {
    const State at = p.s;
    Outcome end = lookAhead(p, endTest);
    if (isOk(end)) break;
    if (end == ConsumedError) {
      seq(ConsumedError);
      return seq.fail();
    }
    p.s = at;
    hintFailure(p, at);
    // An item that fails without consuming is recorded with what the end test expected there:
    // a misspelt "end" or "begin" is answered with a list that holds it.
    const Hints expectedEnd = p.h;
    seq(EmptyOk);
    auto itemOrEnd = [&](Parser& q) {
      const Outcome r = item(q);
      if (r == EmptyError) addHints(q.err, expectedEnd);
      return r;
    };
    if (!seq(recoverItem(p, itemOrEnd, closer, stop))) return seq.fail();
    if (p.s.off != at.off) continue;
    if (onStall == OnStall::EndList || p.atEnd()) break;
    // The item may have found the list's end where it stands (a part that lacks its closer).
    const Err stalled = p.err;
    const Hints stalledHints = p.h;
    const bool ends = isOk(lookAhead(p, endTest));
    p.s = at;
    p.err = stalled;
    p.h = stalledHints;
    if (ends) break;
    if (!seq(skipToken(p))) return seq.fail();
  }
  return seq.ok();
}

// The same list without an end test of its own.
template <class Item, class Closer, class Stop>
Outcome recoverList(Parser& p, Item&& item, Closer&& closer, Stop&& stop, OnStall onStall) {
  auto never = [](Parser& q) {
    q.err = Err();
    q.err.at = q.s;
    return EmptyError;
  };
  return recoverList(p, never, item, closer, stop, onStall);
}

}  // namespace corvane::parser
