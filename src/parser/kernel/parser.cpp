/*
 * Raises the error for input nested past the limit, counting each hit of the guard per thread, and
 * numbers parsers from 1.
 */
#include "parser/kernel/parser.h"

#include <atomic>

#include "parser/kernel/nesting_limit_hits.h"

namespace corvane::parser {
namespace {

thread_local uint64_t limitHits = 0;

MessageId tooDeepMessage() {
  static const MessageId kTooDeep = internMessage("nesting too deep");
  return kTooDeep;
}

}  // namespace

uint64_t nestingLimitHitsOnThisThread() { return limitHits; }

uint64_t nextParserId() {
  static std::atomic<uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

Err nestingTooDeepAt(const State& at) {
  Err e;
  e.at = at;
  e.isMessage = true;
  // The set of messages holds one bit per id, so the id must be below 64.
  e.messages = uint64_t{1} << tooDeepMessage();
  return e;
}

Res NestingGuard::fail() {
  ++limitHits;
  p_.nestingLimitHit = true;
  return p_.failMessage(tooDeepMessage());
}

}  // namespace corvane::parser
