/*
 * Keeps offered items in a heap under one mutex and wakes takers once the lock is released. An
 * item taken under a restriction is only marked in `taken_`, and its heap entry stays behind until
 * it surfaces and is skipped. So `waiting_`, not the heap's size, tells whether anything is left
 * to take.
 */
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
  bool restricted;
  {
    std::lock_guard lock(mutex_);
    restricted = only_.has_value();
    // New cells start as taken, so places not yet offered do not count as waiting: offering item 3
    // first leaves 0 to 2 at 1.
    if (item >= taken_.size()) taken_.resize(item + 1, 1);
    taken_[item] = 0;
    ++waiting_;
    heap_.emplace_back(size, item);
    std::push_heap(heap_.begin(), heap_.end(), goesAfter);
  }
  // While restricted, the one taker that may go is not known: all look.
  if (restricted) {
    offered_.notify_all();
  } else {
    offered_.notify_one();
  }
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

void LargestFirstQueue::clear() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    heap_.clear();
    std::fill(taken_.begin(), taken_.end(), 1);
    waiting_ = 0;
    only_.reset();
  }
  offered_.notify_all();
  watched_.notify_all();
}

bool LargestFirstQueue::takeable() const {
  if (waiting_ == 0) return closed_;  // closed and empty: the taker gets nothing
  // Holds after `close` too: while other items wait but not this one, takers block until the
  // restriction changes or `clear` runs.
  return !only_ || waits(*only_);
}

// Needs the mutex held, `takeable()` true and `waiting_` above zero, or the loop would pop an
// empty heap.
std::size_t LargestFirstQueue::takeLocked() {
  --waiting_;
  if (only_) {
    taken_[*only_] = 1;
    return *only_;
  }
  for (;;) {
    std::pop_heap(heap_.begin(), heap_.end(), goesAfter);
    const std::size_t item = heap_.back().second;
    heap_.pop_back();
    // With item 0 of size 9 taken under a restriction and item 1 of size 5 waiting, the first pop
    // yields 0, already taken, and the second returns 1.
    if (taken_[item] == 0) {
      taken_[item] = 1;
      return item;
    }
  }
}

std::optional<std::size_t> LargestFirstQueue::take() {
  std::unique_lock lock(mutex_);
  offered_.wait(lock, [&] { return takeable(); });
  if (waiting_ == 0) return std::nullopt;
  return takeLocked();
}

std::optional<std::size_t> LargestFirstQueue::tryTake() {
  std::lock_guard lock(mutex_);
  // `takeable()` is also true when closed and empty, hence the separate test of `waiting_`.
  if (waiting_ == 0 || !takeable()) return std::nullopt;
  return takeLocked();
}

bool LargestFirstQueue::waitForWaitingItem() {
  std::unique_lock lock(mutex_);
  watched_.wait(lock, [&] { return waiting_ > 0 || closed_; });
  return waiting_ > 0;
}

void LargestFirstQueue::restrictTo(std::size_t item) {
  {
    std::lock_guard lock(mutex_);
    if (only_ == item) return;
    only_ = item;
  }
  offered_.notify_all();
}

void LargestFirstQueue::lift() {
  {
    std::lock_guard lock(mutex_);
    if (!only_) return;
    only_.reset();
  }
  offered_.notify_all();
}

}  // namespace corvane::services
