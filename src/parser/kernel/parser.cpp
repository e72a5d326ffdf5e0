#include "parser/kernel/parser.h"

#include <atomic>

namespace corvane::parser {

uint64_t nextParserId() {
  static std::atomic<uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

Res NestingGuard::fail() {
  static const MessageId kTooDeep = internMessage("nesting too deep");
  return p_.failMessage(kTooDeep);
}

}  // namespace corvane::parser
