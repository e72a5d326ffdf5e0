#pragma once

#include <cstdint>
#include <vector>

#include "parser/kernel/parser.h"

namespace corvane::syntax {
struct Expression;
}

namespace corvane::parser {

// The expression grammar reads some text more than once at the same place: a name followed by
// "(" is tried as an association list, then its first element as a formal, then as a slice
// range; a discrete range as a directed range, then as a range attribute; a parenthesised
// constraint as an index constraint, then as a record constraint. Each of those readings starts
// a whole expression at the same offsets, so without care the work multiplies with every level of
// nesting (an editor sees deeply nested, unclosed parentheses all the time).
//
// `ExpressionMemo` remembers, per start offset, everything an expression parse left behind:
// outcome, state, error or hints, and the tree. Replaying an entry is indistinguishable from
// parsing again, so every reading keeps its exact results and errors while each offset is parsed
// once. Expression parses record no recovered errors, so nothing else needs replaying. A parse that
// read no expression within it (a literal, a plain name, a flat chain of them) is not remembered:
// reading it again costs what its replay would, and only nested ones multiply the work.
//
// A result can depend on how deep the parse already is (the nesting limit). Each entry keeps the
// depth it was computed at and how much deeper it went; it is reused at another depth only when
// neither run reaches the limit.
// What an entry was read as: a whole expression, or a simple one (a range's bound), which ends
// before a relational or logical operator. The two readings of one place are kept apart.
enum class ExpressionKind : uint8_t { Whole, Simple };

struct ExpressionMemoEntry {
  Outcome res;
  uint32_t depth;  // nesting depth when the parse started
  uint32_t reach;  // deepest nesting reached below `depth`
  State end;       // the parser state it ended in
  const syntax::Expression* value;
  struct Left {
    Err err;      // after a failure
    Hints hints;  // after a success
  } left;
};

class ExpressionMemo {
 public:
  // The entry for an expression of `kind` starting at `off`, if it may stand for a parse at `depth`.
  const ExpressionMemoEntry* find(uint32_t off, ExpressionKind kind, uint32_t depth) const;
  void store(uint32_t off, ExpressionKind kind, const ExpressionMemoEntry& entry);
  // Forgets every entry: in constant time, unless it gives back the memory a huge construct took.
  void clear();

  // Deepest nesting reached by the parses in progress (maintained by `TrackedNesting`).
  uint32_t deepest = 0;
  // How many productions that read some text more than once are running. Only then can a
  // remembered parse be asked for again, so only then are parses remembered.
  uint32_t rereading = 0;

 private:
  struct Slot {
    uint32_t generation = 0;
    uint32_t off = 0;
    uint32_t index = 0;
    ExpressionKind kind = ExpressionKind::Whole;
  };
  uint32_t probeStart(uint32_t off) const;
  void grow();

  std::vector<Slot> slots_;
  std::vector<ExpressionMemoEntry> entries_;
  uint32_t generation_ = 1;
};

// Whether a production reads some of its text more than once (its alternatives start over at the
// same place and read the same expressions).
enum class Rereading : bool { No, Yes };

// Keeps one memo alive while a production of the expression grammar runs; the memo is emptied when
// the outermost scope ends, so its size is bounded by one outermost construct. Every public entry of
// the expression grammar opens one. The memo belongs to the thread and to one parser at a time;
// a scope for another parser nested inside (never done by the grammar) simply runs without it.
class MemoScope {
 public:
  explicit MemoScope(const Parser& p, Rereading rereading = Rereading::No);
  ~MemoScope();
  MemoScope(const MemoScope&) = delete;
  MemoScope& operator=(const MemoScope&) = delete;

  ExpressionMemo* memo() const { return memo_; }

 private:
  ExpressionMemo* memo_;
  bool rereading_;
};

// The kernel's nesting guard that also tells the memo how deep the parse went.
class TrackedNesting {
 public:
  TrackedNesting(Parser& p, ExpressionMemo* memo) : guard_(p) {
    if (memo && p.depth > memo->deepest) memo->deepest = p.depth;
  }
  bool tooDeep() const { return guard_.tooDeep(); }
  Outcome fail() { return guard_.fail(); }

 private:
  NestingGuard guard_;
};

// Replays the entry for an expression of `kind` at the current position, if one may stand for it.
bool replayExpression(Parser& p, ExpressionMemo& memo, ExpressionKind kind, const syntax::Expression*& out,
                      Outcome& res);
// Remembers what a parse of `kind` that started at `off` and `depth` left behind; restores the
// deepest nesting of the enclosing parses (`outerDeepest`).
void rememberExpression(Parser& p, ExpressionMemo& memo, uint32_t off, ExpressionKind kind, uint32_t depth,
                        uint32_t outerDeepest, Outcome res, const syntax::Expression* value);

// Runs `compute(p, out)` for an expression of `kind` starting at the current position, or replays
// the remembered result of an earlier run of that kind at the same offset.
template <class F>
Outcome memoizedExpression(Parser& p, ExpressionMemo* memo, ExpressionKind kind, const syntax::Expression*& out,
                           F&& compute) {
  if (memo == nullptr) return compute(p, out);
  Outcome r;
  if (replayExpression(p, *memo, kind, out, r)) return r;
  const uint32_t off = p.s.off;
  const uint32_t depth = p.depth;
  const uint32_t outerDeepest = memo->deepest;
  memo->deepest = depth;
  r = compute(p, out);
  rememberExpression(p, *memo, off, kind, depth, outerDeepest, r, out);
  return r;
}

}  // namespace corvane::parser
