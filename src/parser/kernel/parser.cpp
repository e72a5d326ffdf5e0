#include "parser/kernel/parser.h"

#include <atomic>

#include "parser/kernel/nesting_limit_hits.h"

namespace corvane::parser {
namespace {

thread_local uint64_t limitHits = 0;

}  // namespace

uint64_t nestingLimitHitsOnThisThread() { return limitHits; }

uint64_t nextParserId() {
  static std::atomic<uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

Res NestingGuard::fail() {
  static const MessageId kTooDeep = internMessage("nesting too deep");
  ++limitHits;
  return p_.failMessage(kTooDeep);
}

}  // namespace corvane::parser
