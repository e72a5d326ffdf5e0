/*
 * Numbers parsers from 1; the atomic increment keeps concurrent callers' ids distinct.
 */
#include "parser/kernel/parse_context.h"

#include <atomic>

namespace corvane::parser {

uint64_t nextParserId() {
  static std::atomic<uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace corvane::parser
