#include "app/server/memory_give_back.h"

#include <malloc.h>

namespace corvane::app::server {

bool MemoryGiveBack::giveBackIfDue(bool idle) {
  std::size_t freed = freed_.load(std::memory_order_relaxed);
  if (freed == 0 || (freed < step_ && !idle)) return false;
  // One loop gives back for all: the others find nothing due.
  if (!freed_.compare_exchange_strong(freed, 0, std::memory_order_relaxed)) return false;
  if (idle && atRest_) atRest_();
  ::malloc_trim(0);
  givenBack_.fetch_add(1, std::memory_order_relaxed);
  return true;
}

}  // namespace corvane::app::server
