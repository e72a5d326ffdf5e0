#pragma once

#include <cstdint>

#include "parser/kernel/error.h"
#include "parser/kernel/outcome.h"
#include "parser/kernel/parse_context.h"
#include "parser/kernel/state.h"

namespace corvane::parser {

// Deep nesting ends in a parse error instead of exhausting the stack.
inline constexpr uint32_t kMaxNesting = 256;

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
  Outcome fail();

 private:
  Parser& p_;
};

// How often parses on this thread have failed at the nesting limit. Each hit ends a descent as
// deep as the limit allows, so a count that grows with the length of the input shows a parse whose
// work grows faster than the input.
uint64_t nestingLimitHitsOnThisThread();

}  // namespace corvane::parser
