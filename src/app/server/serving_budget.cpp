#include "app/server/serving_budget.h"

#include <algorithm>

#include "app/server/answer_queue.h"
#include "app/server/serving_seam.h"
#include "app/server/unix_socket.h"

namespace corvane::app::server {

namespace {

// What one holds of a room, and since when.
struct Held {
  std::size_t bytes;
  ServingBudget::Clock::time_point since;
};

// Of `holders`, those for which `counts` holds, the one holding most longest: the most of its
// bytes times the time it has held them (`heldBy`); none when none holds any.
double weightOf(const Held& held, ServingBudget::Clock::time_point now) {
  const std::chrono::duration<double> duration = now - held.since;
  return static_cast<double>(held.bytes) * (duration.count() + 1e-3);
}

template <class Holders, class Counts, class HeldBy>
typename Holders::iterator mostHeldLongest(Holders& holders, Counts counts, HeldBy heldBy) {
  const auto now = servingNow();
  auto most = holders.end();
  double mostHeld = 0;
  for (auto holder = holders.begin(); holder != holders.end(); ++holder) {
    if (!counts(*holder)) continue;
    const double weight = weightOf(heldBy(*holder), now);
    if (weight > mostHeld) {
      mostHeld = weight;
      most = holder;
    }
  }
  return most;
}

}  // namespace

// Adds `amount` to `counter` if the sum stays within `most`; whether it did.
bool ServingBudget::addWithin(std::atomic<std::size_t>& counter, std::size_t amount, std::size_t most) {
  std::size_t now = counter;
  do {
    if (now + amount > most) return false;
  } while (!counter.compare_exchange_weak(now, now + amount));
  return true;
}

ServingBudget::IdleTicket ServingBudget::addIdle(LoopWaker& loop, LoopWaker::Clock::time_point since) {
  std::lock_guard lock(idleMutex_);
  return idle_.insert(idle_.end(), IdleConnection{&loop, since.time_since_epoch().count()});
}

void ServingBudget::removeIdle(IdleTicket connection) {
  std::lock_guard lock(idleMutex_);
  idle_.erase(connection);
}

bool ServingBudget::claimed(IdleTicket connection) {
  std::lock_guard lock(idleMutex_);
  return connection->claimed;
}

ServingBudget::Claim ServingBudget::claimLongestWaiting() {
  LoopWaker::Clock::rep oldestWaiting = LoopWaker::kNoneIdle;
  for (LoopWaker* loop : loops_)
    if (loop->spareWaiting.load(std::memory_order_relaxed) > 0)
      oldestWaiting = std::min(oldestWaiting, loop->oldestIdleSince.load(std::memory_order_relaxed));
  {
    std::lock_guard lock(idleMutex_);
    // Claimed ones stay until their loops close them, at the front: few at any time.
    for (IdleConnection& connection : idle_) {
      if (connection.claimed) continue;
      if (connection.since > oldestWaiting) break;
      connection.claimed = true;
      return {connection.loop, true};
    }
  }
  return {claimWaiting(), false};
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

ServingBudget::LargeTicket ServingBudget::enterLargeQueue(LoopWaker& owner, void* holder, int socket) {
  std::lock_guard lock(mutex_);
  const Clock::time_point now = servingNow();
  const LargeRequest request{{&owner, holder, now}, socket, 0, now, 0, false, false};
  return large_.insert(large_.end(), request);
}

void ServingBudget::giveWay(Holder& holder) {
  holder.givingWay = true;
  holder.owner->wake(LoopWaker::kGiveWay);
}

void ServingBudget::eraseLargeLocked(LargeTicket request) {
  if (request->givingWay) readingGivingWay_ = false;
  large_.erase(request);
}

bool ServingBudget::mustWaitLocked(std::list<LargeRequest>::const_iterator request) const {
  if (request->whole) return workBytes_ >= limits_.workBytes && largeInWork_ > 0;
  return readingBytes_ >= limits_.readingBytes && request != large_.begin();
}

bool ServingBudget::pauseIfNoRoom(LargeTicket request, std::size_t bytes) {
  std::lock_guard lock(mutex_);
  if (bytes >= request->movedBytes + limits_.stallBytes) {
    request->movedAt = servingNow();
    request->movedBytes = bytes;
  }
  request->bytes = bytes;
  request->paused = mustWaitLocked(request);
  if (request->paused) seekReadingRoomLocked();
  return request->paused;
}

bool ServingBudget::resumeIfRoom(LargeTicket request) {
  std::lock_guard lock(mutex_);
  if (request->paused && mustWaitLocked(request)) return false;
  if (request->paused) {  // the time it waited was the server's
    request->movedAt = servingNow();
    request->movedBytes = request->bytes;
  }
  request->paused = false;
  return true;
}

void ServingBudget::seekReadingRoom() {
  std::lock_guard lock(mutex_);
  seekReadingRoomLocked();
}

void ServingBudget::seekReadingRoomLocked() {
  if (readingGivingWay_) return;
  const bool anyPaused = std::any_of(large_.begin(), large_.end(),
                                     [](const LargeRequest& request) { return request.paused && !request.whole; });
  if (!anyPaused) return;
  // A request read whole waits for room in work, and one paused waits for room to read: the server
  // holds them up, not their clients. Of the others, only a client that keeps the server waiting is
  // slower than the rest; it is held to what it holds since it last sent.
  const auto now = servingNow();
  auto most = mostHeldLongest(
      large_,
      [&](const LargeRequest& request) {
        return !request.whole && !request.paused && now - request.movedAt >= limits_.stallLimit &&
               bytesWaitingToBeRead(request.socket) == 0;
      },
      [](const LargeRequest& request) { return Held{request.bytes, request.movedAt}; });
  if (most == large_.end()) return;
  readingGivingWay_ = true;
  giveWay(*most);
}

bool ServingBudget::startLargeWork(LargeTicket request, std::size_t bytes) {
  std::lock_guard lock(mutex_);
  request->whole = true;
  request->paused = mustWaitLocked(request);
  if (request->paused) return false;
  eraseLargeLocked(request);
  ++largeInWork_;
  workBytes_ += bytes;
  readingBytes_ -= bytes;
  wakeResumableLocked();
  return true;
}

void ServingBudget::leaveLargeQueue(LargeTicket request) {
  std::lock_guard lock(mutex_);
  eraseLargeLocked(request);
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

ServingBudget::UnreadTicket ServingBudget::holdUnread(LoopWaker& owner, void* holder, AnswerQueue& answers) {
  std::lock_guard lock(unreadMutex_);
  return answering_.insert(answering_.end(), UnreadHolder{{&owner, holder, servingNow()}, &answers});
}

void ServingBudget::releaseUnread(UnreadTicket answering) {
  std::lock_guard lock(unreadMutex_);
  if (answering->givingWay) unreadGivingWay_ = false;
  answering_.erase(answering);
}

void ServingBudget::wantUnreadRoom(const void* asking) {
  std::lock_guard lock(unreadMutex_);
  // An answer alone over the bound holds up nobody: its client may take it at its pace.
  if (unreadGivingWay_ || answering_.size() < 2) return;
  // What a client holds is what it leaves unread for as long as it reads none of it: an answer
  // not yet sent to a client that reads it at its pace holds nothing.
  const auto now = servingNow();
  std::vector<Held> held;
  held.reserve(answering_.size());
  bool anyStalled = false;
  for (UnreadHolder& holder : answering_) {
    const AnswerQueue::Held looked = holder.answers->held();
    held.push_back({looked.bytes, looked.since});
    anyStalled |= holder.holder != asking && looked.bytes > 0 && now - looked.since >= limits_.rateWindow;
  }
  auto most = answering_.end();
  double mostHeld = 0;
  auto looked = held.begin();
  for (auto holder = answering_.begin(); holder != answering_.end(); ++holder, ++looked) {
    if (holder->holder == asking || (anyStalled && now - looked->since < limits_.rateWindow)) continue;
    const double weight = weightOf(*looked, now);
    if (weight > mostHeld) {
      mostHeld = weight;
      most = holder;
    }
  }
  if (most == answering_.end()) return;
  unreadGivingWay_ = true;
  giveWay(*most);
}

std::vector<void*> ServingBudget::takeGivingWay(const LoopWaker& owner) {
  std::vector<void*> going;
  auto take = [&](auto& holders) {
    for (Holder& holder : holders)
      if (holder.owner == &owner && holder.givingWay) going.push_back(holder.holder);
  };
  {
    std::lock_guard lock(mutex_);
    take(large_);
  }
  {
    std::lock_guard lock(unreadMutex_);
    take(answering_);
  }
  return going;
}

bool ServingBudget::takeSendBufferRoom(std::size_t bytes) {
  return addWithin(sendBuffers_, bytes, limits_.largeSendBuffersTotal);
}

}  // namespace corvane::app::server
