#include "services/project/largest_first_queue.h"

#include <algorithm>

namespace corvane::services {
namespace {

// Heap order: the top is the largest size, and among equal sizes the item offered first.
bool goesAfter(const std::pair<std::int64_t, std::size_t>& a, const std::pair<std::int64_t, std::size_t>& b) {
  return a.first != b.first ? a.first < b.first : a.second > b.second;
}

}  // namespace

void LargestFirstQueue::offer(std::size_t item, std::int64_t size) {
  {
    std::lock_guard lock(mutex_);
    heap_.emplace_back(size, item);
    std::push_heap(heap_.begin(), heap_.end(), goesAfter);
  }
  offered_.notify_one();
  watched_.notify_all();
}

void LargestFirstQueue::close() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
  }
  offered_.notify_all();
  watched_.notify_all();
}

std::optional<std::size_t> LargestFirstQueue::take() {
  std::unique_lock lock(mutex_);
  offered_.wait(lock, [&] { return !heap_.empty() || closed_; });
  if (heap_.empty()) return std::nullopt;
  std::pop_heap(heap_.begin(), heap_.end(), goesAfter);
  std::size_t item = heap_.back().second;
  heap_.pop_back();
  return item;
}

bool LargestFirstQueue::waitForWaitingItem() {
  std::unique_lock lock(mutex_);
  watched_.wait(lock, [&] { return !heap_.empty() || closed_; });
  return !heap_.empty();
}

}  // namespace corvane::services
