#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "parser/kernel/chain_memo.h"
#include "parser/kernel/error.h"
#include "parser/kernel/hints.h"
#include "parser/kernel/outcome.h"
#include "parser/kernel/plain_word_memo.h"
#include "parser/kernel/recorded_errors.h"
#include "parser/kernel/resync_memo.h"
#include "parser/kernel/state.h"

namespace corvane::syntax {
class Arena;
}

namespace corvane::parser {

// Thrown by `Parser::record` in a quiet pass: the pass kept no error detail, so a file with an
// error to report is parsed again with full detail.
struct QuietPassAbandoned {};

// A number no other parser of this process has, for memos kept outside the parser.
uint64_t nextParserId();

// The constructs open around the statements being read (kept by ClosedBy and ClosersOpen, see
// recovery/open_constructs.h).
struct OpenConstructs {
  // Their closers and the branch words of the if branches and case alternatives among them, as
  // bits (see closerBit).
  uint16_t closers = 0;
  // The word after "end" that closes the innermost ("if", "loop", "case", "process"), empty
  // outside them: a broken "end" closes only the construct it names.
  std::string_view innermostWord;
};

// The parsing context of one file. Productions are functions `Outcome f(Parser&, ...)`: on success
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
  // How many errors were recorded so far, and how many when the innermost recovering item
  // began (see recoverItem): whether the item recovered from an error of its own.
  uint64_t recordCount = 0;
  uint64_t recordsAtItemStart = 0;
  // Where the last recovery skip that ended at a stop stopped (see skipToResync): a statement
  // that begins there may have lost its label to the skip.
  uint32_t skipStoppedAt = UINT32_MAX;
  // Where the declarative part read last ended at a statement that lacks the "begin" before it
  // (see assumeBeginAt): the "begin" is taken as read there.
  uint32_t beginAssumedAt = UINT32_MAX;
  // Where the list read last ended with its line, at a word it cannot hold (see
  // UnclosedHeader::EndsWithLine): its error tells of the fault there.
  uint32_t listEndedWithLineAt = UINT32_MAX;
  // Where a statement list ended at an "end" its fault broke apart, and where that closer's ";"
  // stands (see markBrokenEndHere).
  struct BrokenEnd {
    uint32_t at = UINT32_MAX;
    State semicolon;
  } brokenEnd;
  // The constructs open around the statements being read.
  OpenConstructs openConstructs;
  // Where the statements opened inside a construct around them end for it (see yieldHere).
  uint32_t yieldAt = UINT32_MAX;
  // How many words that open a construct ("then", "loop", "generate" ending a line, not after
  // "end") recovery skips passed, and whether one was passed among the statements of the construct whose
  // closer comes next: a closer there may be that construct's.
  uint64_t openersSkipped = 0;
  bool bodySkippedOpener = false;
  // Set while a PSL condition is read: PSL's "->", "<->" and "&&" end a VHDL expression there
  // instead of breaking it (see parseBinaryOperator).
  bool pslOperands = false;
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
    ++recordCount;
    recovered.add(e);
  }

  // --- building failures and successes at the current position -----------------------------
  Outcome okEmpty() {
    h = Hints();
    return EmptyOk;
  }
  // A plain failure at the current position whose unexpected item is the next `ncp` code
  // points (end of input when nothing is left).
  Outcome failChunk(uint32_t ncp, const ExpSet& expected) {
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
    return EmptyError;
  }
  // The same, expecting one item (its set is only built when errors keep their detail).
  Outcome failChunk(uint32_t ncp, ItemId expected) {
    if (quiet) return failQuietly();
    return failChunk(ncp, ExpSet::of(expected));
  }
  Outcome failMessage(MessageId m) {
    if (quiet) return failQuietly();
    err = Err();
    err.at = s;
    err.isMessage = true;
    err.messages = uint64_t{1} << m;
    return EmptyError;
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
  Outcome failQuietly() {
    err.at = s;
    return EmptyError;
  }
};

// What a run left behind besides its state: hints after a success, the error after a failure
// (a quiet pass has only the error's place), for a later replay of the same run.
inline void keepLeft(const Parser& p, Outcome r, Err& err, Hints& hints) {
  if (isOk(r)) hints = p.h;
  else if (p.quiet) err.at = p.err.at;
  else err = p.err;
}
inline void restoreLeft(Parser& p, Outcome r, const Err& err, const Hints& hints) {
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

}  // namespace corvane::parser
