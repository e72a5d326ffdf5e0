#include "app/server/serving_budget.h"

namespace corvane::app::server {

namespace {

// Adds `amount` to `counter` if the sum stays within `most`; whether it did.
bool addWithin(std::atomic<std::size_t>& counter, std::size_t amount, std::size_t most) {
  std::size_t now = counter;
  do {
    if (now + amount > most) return false;
  } while (!counter.compare_exchange_weak(now, now + amount));
  return true;
}

}  // namespace

bool ServingBudget::openConnection(bool inPlaceOfOne) {
  return addWithin(open_, 1, limits_.maxConnections + (inPlaceOfOne ? loops_.size() : 0));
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
  return addWithin(sendBuffers_, bytes, limits_.largeSendBuffersTotal);
}

}  // namespace corvane::app::server
