#include "app/server/serving_budget.h"

namespace corvane::app::server {

bool ServingBudget::openConnection(bool inPlaceOfOne) {
  const std::size_t most = limits_.maxConnections + (inPlaceOfOne ? loops_.size() : 0);
  std::size_t open = open_;
  do {
    if (open >= most) return false;
  } while (!open_.compare_exchange_weak(open, open + 1));
  return true;
}

LoopWaker* ServingBudget::loopWithOldestIdle() const {
  LoopWaker* oldest = nullptr;
  LoopWaker::Clock::rep since = LoopWaker::kNoneIdle;
  for (LoopWaker* loop : loops_) {
    LoopWaker::Clock::rep its = loop->oldestIdleSince.load(std::memory_order_relaxed);
    if (its < since) {
      since = its;
      oldest = loop;
    }
  }
  return oldest;
}

void ServingBudget::releaseWork(std::size_t bytes, bool largeInWork) {
  std::lock_guard lock(mutex_);
  workBytes_ -= bytes;
  if (largeInWork) --largeInWork_;
  wakeResumableLocked();
}

ServingBudget::LargeTicket ServingBudget::enterLargeQueue(LoopWaker& owner) {
  std::lock_guard lock(mutex_);
  return large_.insert(large_.end(), LargeRequest{&owner});
}

bool ServingBudget::mustWaitLocked(std::list<LargeRequest>::const_iterator request) const {
  if (workBytes_ < limits_.workBytes) return false;
  return request != large_.begin() || largeInWork_ > 0;
}

bool ServingBudget::pauseIfNoRoom(LargeTicket request) {
  std::lock_guard lock(mutex_);
  request->paused = mustWaitLocked(request);
  return request->paused;
}

bool ServingBudget::resumeIfRoom(LargeTicket request) {
  std::lock_guard lock(mutex_);
  if (request->paused && mustWaitLocked(request)) return false;
  request->paused = false;
  return true;
}

void ServingBudget::leaveLargeQueue(LargeTicket request, bool intoWork) {
  std::lock_guard lock(mutex_);
  large_.erase(request);
  if (intoWork) ++largeInWork_;
  wakeResumableLocked();
}

void ServingBudget::wakeResumableLocked() const {
  for (auto request = large_.begin(); request != large_.end(); ++request)
    if (request->paused && !mustWaitLocked(request)) request->owner->wake(LoopWaker::kRoomForLarge);
}

void ServingBudget::unreadDrained(const LoopWaker& by) const {
  for (LoopWaker* loop : loops_)
    if (loop != &by && loop->parkedForUnread.load(std::memory_order_relaxed)) loop->wake(LoopWaker::kUnreadDrained);
}

bool ServingBudget::takeSendBufferRoom(std::size_t bytes) {
  std::size_t taken = sendBuffers_;
  do {
    if (taken + bytes > limits_.largeSendBuffersTotal) return false;
  } while (!sendBuffers_.compare_exchange_weak(taken, taken + bytes));
  return true;
}

}  // namespace corvane::app::server
