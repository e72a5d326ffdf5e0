#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "parser/kernel/chain_memo.h"
#include "parser/kernel/error.h"
#include "parser/kernel/hints.h"
#include "parser/kernel/recorded_errors.h"
#include "parser/kernel/resync_memo.h"
#include "parser/kernel/state.h"

namespace corvane::syntax {
class Arena;
}

namespace corvane::parser {

// The four ways a parser ends. Bit 0: input was consumed; bit 1: success.
enum Res : uint8_t { EErr = 0, CErr = 1, EOk = 2, COk = 3 };
inline constexpr bool isOk(Res r) { return r & 2; }
inline constexpr bool isConsumed(Res r) { return r & 1; }
inline constexpr Res okRes(bool consumed) { return consumed ? COk : EOk; }
inline constexpr Res errRes(bool consumed) { return consumed ? CErr : EErr; }

// Deep nesting ends in a parse error instead of exhausting the stack.
inline constexpr uint32_t kMaxNesting = 256;

// Thrown by `Parser::record` in a quiet pass: the pass kept no error detail, so a file with an
// error to report is parsed again with full detail.
struct QuietPassAbandoned {};

// The plain word last looked for (see plainWordAt): an operand, its primary and its name all
// begin by reading the word at one place.
struct PlainWordMemo {
  enum Reserved : uint8_t { Unknown, No, Yes };
  uint32_t off = std::numeric_limits<uint32_t>::max();
  uint32_t bytes = 0;  // 0: no plain word there
  Reserved reserved = Unknown;  // whether identifiers refuse the word, once asked
  // Where the word breaks the rule on underscores, once asked (see misplacedUnderscore).
  static constexpr uint32_t kUnderscoreUnknown = UINT32_MAX, kUnderscoresFine = UINT32_MAX - 1;
  uint32_t underscore = kUnderscoreUnknown;
};

// A number no other parser of this process has, for memos kept outside the parser.
uint64_t nextParserId();

// The parsing context of one file. Productions are functions `Res f(Parser&, ...)`: on success
// `s` is the new state and `h` the hints; on failure `err` is the error and `s` the state where
// the failing step was attempted.
struct Parser {
  explicit Parser(std::string_view text, syntax::Arena* arena = nullptr) : text(text), arena(arena) {}

  std::string_view text;
  State s;
  Err err;
  Hints h;
  // Errors recovered from, oldest first. Never rolled back by backtracking.
  RecordedErrors recovered;
  syntax::Arena* arena;
  uint32_t depth = 0;
  // Nesting levels entered so far: a measure of the work the parse did.
  uint64_t descents = 0;
  // The deepest nesting entered, or stood for by a replayed parse, since a recovery skip last
  // looked (see skipToResync): how deep its recognizers went.
  uint32_t deepest = 0;
  // Whether a descent was refused at the nesting limit since the innermost recovering item began
  // (see recoverItem): that item's failure is then "nesting too deep", even where an alternative
  // that did not go as deep read farther.
  bool nestingLimitHit = false;
  // Steps taken by recovery skips: a measure of the work recovery did.
  uint64_t resyncSteps = 0;
  // The last long chain of assignment-target suffixes (see parseStorageObject).
  ChainMemo targetChain;
  // How recovery skips ended, by the places they passed (see skipToResync).
  ResyncMemo resync;
  mutable PlainWordMemo plainWord;
  // Where the farthest block comment met that never closes begins (it runs to the end of the
  // text). The design-file parser keeps the units before it.
  std::optional<uint32_t> unclosedCommentAt;
  // A quiet pass keeps no error detail: errors carry only their position (`err.at`, which
  // steers the parse in a few places) and no hints are handed on. Outcomes, states and the tree
  // are those of a full pass; the first error to record abandons the pass.
  bool quiet = false;
  // Set by a design unit that failed after its header and is kept with what was read of it; the
  // design-file loop takes it and puts the unit aside from the units read whole.
  bool unitCutShort = false;
  const uint64_t id = nextParserId();

  bool atEnd() const { return s.off >= text.size(); }
  uint32_t remaining() const { return static_cast<uint32_t>(text.size() - s.off); }
  const char* cur() const { return text.data() + s.off; }
  unsigned char peek() const { return static_cast<unsigned char>(text[s.off]); }

  // Records an error the parser recovers from.
  void record(const Err& e) {
    if (quiet) throw QuietPassAbandoned{};
    recovered.add(e);
  }

  // --- building failures and successes at the current position -----------------------------
  Res okEmpty() {
    h = Hints();
    return EOk;
  }
  // A plain failure at the current position whose unexpected item is the next `ncp` code
  // points (end of input when nothing is left).
  Res failChunk(uint32_t ncp, const ExpSet& expected) {
    if (quiet) return failQuietly();
    // Every field is set, so the error is not cleared first: token attempts fail this way
    // all the time.
    err.at = s;
    err.isMessage = false;
    err.unexpected = Unexpected();
    if (atEnd()) {
      err.unexpected.kind = Unexpected::EndOfInput;
    } else {
      err.unexpected.kind = Unexpected::Chunk;
      err.unexpected.off = s.off;
      err.unexpected.ncp = ncp;
    }
    err.expected = expected;
    err.messages = 0;
    return EErr;
  }
  // The same, expecting one item (its set is only built when errors keep their detail).
  Res failChunk(uint32_t ncp, ItemId expected) {
    if (quiet) return failQuietly();
    return failChunk(ncp, ExpSet::of(expected));
  }
  Res failMessage(MessageId m) {
    if (quiet) return failQuietly();
    err = Err();
    err.at = s;
    err.isMessage = true;
    err.messages = uint64_t{1} << m;
    return EErr;
  }
  // Hands on one hinted set.
  void hintOne(const ExpSet& set) {
    if (quiet) h = Hints();
    else h = Hints::one(set);
  }
  // Merges the earlier error `e` into `err` (see mergeErrorInto); a quiet pass keeps the farther place.
  void mergeErr(const Err& e) {
    if (!quiet) mergeErrorInto(err, e, text);
    else if (e.at.off > err.at.off) err.at = e.at;
  }

  // A failure in a quiet pass: only its place is kept.
  Res failQuietly() {
    err.at = s;
    return EErr;
  }
};

// What a run left behind besides its state: hints after a success, the error after a failure
// (a quiet pass has only the error's place), for a later replay of the same run.
inline void keepLeft(const Parser& p, Res r, Err& err, Hints& hints) {
  if (isOk(r)) hints = p.h;
  else if (p.quiet) err.at = p.err.at;
  else err = p.err;
}
inline void restoreLeft(Parser& p, Res r, const Err& err, const Hints& hints) {
  if (isOk(r)) p.h = hints;
  else if (p.quiet) p.err.at = err.at;
  else p.err = err;
}

// Adds every hinted set to a plain error (message errors take no hints).
inline void addHints(Err& e, const Hints& h) {
  if (!e.isMessage && h.n) e.expected |= h.all();
}

// The hints an empty failure leaves for an alternative that then succeeds empty at `at`.
inline Hints toHints(const Err& e, const State& at) {
  if (e.isMessage || e.at.off != at.off || e.expected.empty()) return Hints();
  return Hints::one(e.expected);
}

// Hands on the current failure as hints for an empty success at `at`; a quiet pass keeps none.
inline void hintFailure(Parser& p, const State& at) {
  if (p.quiet) p.h = Hints();
  else p.h = toHints(p.err, at);
}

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
  bool operator()(Res r) {
    if (r == COk) {
      consumed_ = true;
      hints_ = p_.h;
      return true;
    }
    if (r == EOk) {
      if (p_.h.n) hints_ = concatHints(hints_, p_.h);
      return true;
    }
    if (r == EErr && hints_.n == 0) {  // no pending hints to add (always so in a quiet pass)
      failRes_ = errRes(consumed_);
      return false;
    }
    return failed(r);
  }
  Res fail() const { return failRes_; }
  Res ok() {
    p_.h = hints_;
    return okRes(consumed_);
  }
  bool consumed() const { return consumed_; }
  const Hints& pending() const { return hints_; }

 private:
  [[gnu::noinline]] bool failed(Res r) {
    if (r == EErr) {
      addHints(p_.err, hints_);
      failRes_ = errRes(consumed_);
    } else {
      failRes_ = CErr;
    }
    return false;
  }

  Parser& p_;
  bool consumed_ = false;
  Hints hints_;
  Res failRes_ = EErr;
};

// p <|> q <|> ...: each alternative runs from the same state while the previous ones fail
// without consuming; errors of failed alternatives merge, the longer failure state wins
// (the later one on a tie), and an empty success takes the earlier failure as hints.
namespace detail {
inline Res altTail(Parser&, const State&, const Err&, const State&) { return EErr; }

template <class F, class... Rest>
Res altTail(Parser& p, const State& s0, const Err& e1, const State& s1, F&& f, Rest&&... rest) {
  p.s = s0;
  Res r = f(p);
  switch (r) {
    case COk: return r;
    case EOk: p.h = concatHints(toHints(e1, p.s), p.h); return r;
    default: break;
  }
  mergeErrorInto(p.err, e1, p.text);
  if (s1.off > p.s.off) p.s = s1;
  if (r == CErr || sizeof...(rest) == 0) return r;
  Err merged = p.err;
  State longest = p.s;
  return altTail(p, s0, merged, longest, rest...);
}

// The same for a quiet pass: only the farther error place and the longer state are kept.
inline Res quietAltTail(Parser&, const State&, const State&, const State&) { return EErr; }

template <class F, class... Rest>
Res quietAltTail(Parser& p, const State& s0, const State& e1At, const State& s1, F&& f, Rest&&... rest) {
  p.s = s0;
  Res r = f(p);
  if (isOk(r)) return r;
  if (e1At.off > p.err.at.off) p.err.at = e1At;
  if (s1.off > p.s.off) p.s = s1;
  if (r == CErr || sizeof...(rest) == 0) return r;
  const State errAt = p.err.at;
  const State longest = p.s;
  return quietAltTail(p, s0, errAt, longest, rest...);
}
}  // namespace detail

// The rest of an ordered choice begun at `s0` whose earlier alternatives failed empty, leaving
// their error and state in `p`.
template <class... Rest>
Res altRest(Parser& p, const State& s0, Rest&&... rest) {
  const State failedAt = p.s;
  if (p.quiet) {
    const State errAt = p.err.at;
    return detail::quietAltTail(p, s0, errAt, failedAt, rest...);
  }
  const Err e1 = p.err;
  return detail::altTail(p, s0, e1, failedAt, rest...);
}

template <class F, class... Rest>
Res alt(Parser& p, F&& f, Rest&&... rest) {
  State s0 = p.s;
  Res r = f(p);
  if (r != EErr || sizeof...(rest) == 0) return r;
  return altRest(p, s0, rest...);
}

// try: a failure gives the input back; the error keeps its own position.
template <class F>
Res attempt(Parser& p, F&& f) {
  State s0 = p.s;
  Res r = f(p);
  if (isOk(r)) return r;
  p.s = s0;
  return EErr;
}

// Runs f without consuming: a success ends at the start with no hints; failures pass through.
template <class F>
Res lookAhead(Parser& p, F&& f) {
  State s0 = p.s;
  Res r = f(p);
  if (!isOk(r)) return r;
  p.s = s0;
  p.h = Hints();
  return EOk;
}

// Optional part: an empty failure becomes an empty success that leaves the failure as hints.
// `present` tells whether f succeeded.
template <class F>
Res optional(Parser& p, F&& f, bool* present = nullptr) {
  State s0 = p.s;
  Res r = f(p);
  if (present) *present = isOk(r);
  if (r != EErr) return r;
  p.s = s0;
  hintFailure(p, s0);
  return EOk;
}

// Repetition: runs f until it fails without consuming; a consumed failure fails the whole.
// An iteration that succeeds without consuming ends the repetition, so it always ends.
template <class F>
Res many(Parser& p, F&& f) {
  Seq seq(p);
  for (;;) {
    bool present = false;
    Res r = optional(p, f, &present);
    if (!seq(r)) return seq.fail();
    if (!present || r == EOk) break;
  }
  return seq.ok();
}

// label L: names what an empty failure expected; on success the newest hint becomes
// L (nothing consumed) or "the rest of L" (input consumed).
template <class F>
Res label(Parser& p, ItemId l, F&& f) {
  Res r = f(p);
  switch (r) {
    case EErr:
      if (!p.quiet && !p.err.isMessage) p.err.expected = ExpSet::of(l);
      break;
    case EOk:
      if (p.h.n) p.h.first = ExpSet::of(l);
      break;
    case COk:
      if (p.h.n) p.h.first = ExpSet::of(itemInfo(l).restOf);
      break;
    case CErr: break;
  }
  return r;
}

// hidden: a label with no name: an empty failure expects nothing, a success drops its newest hint.
template <class F>
Res hidden(Parser& p, F&& f) {
  Res r = f(p);
  if (r == EErr) {
    if (!p.quiet && !p.err.isMessage) p.err.expected = ExpSet();
  } else if (isOk(r)) {
    p.h.dropFirst();
  }
  return r;
}

// The error of a descent refused at the nesting limit, placed at `at`.
Err nestingTooDeepAt(const State& at);

// Tells the parser that a replayed parse stood for nesting `reach` levels below the current depth.
inline void standForNesting(Parser& p, uint32_t reach) {
  if (p.depth + reach > p.deepest) p.deepest = p.depth + reach;
}

// Guards recursion depth; a production that may nest calls `enter` first.
class NestingGuard {
 public:
  explicit NestingGuard(Parser& p) : p_(p) {
    ++p_.depth;
    ++p_.descents;
    if (p_.depth > p_.deepest) p_.deepest = p_.depth;
  }
  ~NestingGuard() { --p_.depth; }
  bool tooDeep() const { return p_.depth > kMaxNesting; }
  Res fail();

 private:
  Parser& p_;
};

}  // namespace corvane::parser
