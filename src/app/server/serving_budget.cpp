#include "app/server/serving_budget.h"

namespace corvane::app::server {

// Adds `amount` to `counter` if the sum stays within `most`; whether it did.
bool ServingBudget::addWithin(std::atomic<std::size_t>& counter, std::size_t amount, std::size_t most) {
  std::size_t now = counter;
  do {
    if (now + amount > most) return false;
  } while (!counter.compare_exchange_weak(now, now + amount));
  return true;
}

ServingBudget::IdleTicket ServingBudget::addIdle(LoopWaker& loop) {
  std::lock_guard lock(idleMutex_);
  return idle_.insert(idle_.end(), IdleConnection{&loop});
}

void ServingBudget::removeIdle(IdleTicket connection) {
  std::lock_guard lock(idleMutex_);
  idle_.erase(connection);
}

bool ServingBudget::claimed(IdleTicket connection) {
  std::lock_guard lock(idleMutex_);
  return connection->claimed;
}

LoopWaker* ServingBudget::claimIdle() {
  std::lock_guard lock(idleMutex_);
  // Claimed ones stay until their loops close them, at the front: few at any time.
  for (IdleConnection& connection : idle_)
    if (!connection.claimed) {
      connection.claimed = true;
      return connection.loop;
    }
  return nullptr;
}

LoopWaker* ServingBudget::claimWaiting() {
  // A claim lost to another loop looks again, a few times at most.
  for (std::size_t attempt = 0; attempt < 2 * loops_.size() + 2; ++attempt) {
    LoopWaker* oldest = nullptr;
    LoopWaker::Clock::rep since = LoopWaker::kNoneIdle;
    for (LoopWaker* loop : loops_) {
      if (loop->spareWaiting.load(std::memory_order_relaxed) <= 0) continue;
      LoopWaker::Clock::rep its = loop->oldestIdleSince.load(std::memory_order_relaxed);
      if (oldest == nullptr || its < since) {
        since = its;
        oldest = loop;
      }
    }
    if (oldest == nullptr) return nullptr;
    long now = oldest->spareWaiting.load();
    while (now > 0 && !oldest->spareWaiting.compare_exchange_weak(now, now - 1)) {}
    if (now > 0) return oldest;
  }
  return nullptr;
}

void ServingBudget::askToClose(LoopWaker& loop) {
  loop.closeAskedAt.store(LoopWaker::Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
  ++loop.closesAsked;
  loop.wake(LoopWaker::kCloseOldestIdle);
}

void ServingBudget::startWork(std::size_t bytes) {
  workBytes_ += bytes;
  releaseReading(bytes);
}

void ServingBudget::releaseReading(std::size_t bytes) {
  std::lock_guard lock(mutex_);
  readingBytes_ -= bytes;
  wakeResumableLocked();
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
  if (request->whole) return workBytes_ >= limits_.workBytes && largeInWork_ > 0;
  return readingBytes_ >= limits_.readingBytes && request != large_.begin();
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

bool ServingBudget::startLargeWork(LargeTicket request, std::size_t bytes) {
  std::lock_guard lock(mutex_);
  request->whole = true;
  request->paused = mustWaitLocked(request);
  if (request->paused) return false;
  large_.erase(request);
  ++largeInWork_;
  workBytes_ += bytes;
  readingBytes_ -= bytes;
  wakeResumableLocked();
  return true;
}

void ServingBudget::leaveLargeQueue(LargeTicket request) {
  std::lock_guard lock(mutex_);
  large_.erase(request);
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
