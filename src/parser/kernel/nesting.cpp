/*
 * Builds the nesting-limit error, as a value or as the parser's current failure, and counts the
 * latter per thread.
 */
#include "parser/kernel/nesting.h"

namespace corvane::parser {
namespace {

thread_local uint64_t limitHits = 0;

MessageId tooDeepMessage() {
  static const MessageId kTooDeep = internMessage("nesting too deep");
  return kTooDeep;
}

}  // namespace

uint64_t nestingLimitHitsOnThisThread() { return limitHits; }

Err nestingTooDeepAt(const State& at) {
  Err e;
  e.at = at;
  e.isMessage = true;
  e.messages = uint64_t{1} << tooDeepMessage();
  return e;
}

Outcome NestingGuard::fail() {
  ++limitHits;
  // Set in quiet passes too, where `failMessage` keeps only the position.
  p_.nestingLimitHit = true;
  return p_.failMessage(tooDeepMessage());
}

}  // namespace corvane::parser
