#pragma once

// What the event loops of the socket server share: the count of open connections, the bytes of
// requests in work with the queue of large requests waiting for room, the answer bytes their
// clients have not read and the enlarged send buffers. Every bound holds for the server as a whole,
// whichever loop serves a client; a loop whose waiting work may go on is woken.

#include <atomic>
#include <cstddef>
#include <list>
#include <mutex>
#include <vector>

#include "app/server/loop_waker.h"
#include "app/server/serving_limits.h"

namespace corvane::app::server {

class ServingBudget {
 public:
  struct LargeRequest {
    LoopWaker* owner;
    bool paused = false;
  };
  using LargeTicket = std::list<LargeRequest>::iterator;

  explicit ServingBudget(const ServingLimits& limits) : limits_(limits) {}
  ServingBudget(const ServingBudget&) = delete;
  ServingBudget& operator=(const ServingBudget&) = delete;

  // The loops, each added once before any serves.
  void addLoop(LoopWaker& loop) { loops_.push_back(&loop); }

  // Counts one more open connection, if there is room for it: within the bound, or, `inPlaceOfOne`
  // that another loop closes at its next turn, within the bound and one per loop.
  bool openConnection(bool inPlaceOfOne);
  void closeConnection() { --open_; }
  // The loop whose oldest idle connection has been idle longest, or none when none is idle.
  LoopWaker* loopWithOldestIdle() const;

  // Request bytes read, and their release with the request's end (`largeInWork` for a large one
  // that was being answered), which wakes the loops of large requests that may read on.
  void addWorkBytes(std::size_t bytes) { workBytes_ += bytes; }
  void releaseWork(std::size_t bytes, bool largeInWork);

  // A request that has grown large joins the queue of large requests, in arrival order.
  LargeTicket enterLargeQueue(LoopWaker& owner);
  // Whether a large request must stop reading for now; if so it is paused until its loop is woken
  // with LoopWaker::kRoomForLarge and resumeIfRoom() lets it go on. The first large request reads
  // past a full budget only while no other large one is answered, so that one of them always goes
  // on and the bytes in work stay within the budget and one request.
  bool pauseIfNoRoom(LargeTicket request);
  bool resumeIfRoom(LargeTicket request);
  // Leaves the queue: the request is whole and goes to work (`intoWork`), or its client went.
  void leaveLargeQueue(LargeTicket request, bool intoWork);

  // Answer bytes their clients have not read yet, of every connection.
  std::atomic<std::size_t>& unread() { return unread_; }
  bool unreadFull() const { return unread_ > limits_.unreadTotal; }
  // Wakes the other loops holding work parked until unread answers drain.
  void unreadDrained(const LoopWaker& by) const;

  // Takes `bytes` of the room for enlarged send buffers, if there is that much; and gives it back.
  bool takeSendBufferRoom(std::size_t bytes);
  void giveSendBufferRoom(std::size_t bytes) { sendBuffers_ -= bytes; }

 private:
  bool mustWaitLocked(std::list<LargeRequest>::const_iterator request) const;
  void wakeResumableLocked() const;

  const ServingLimits limits_;
  std::vector<LoopWaker*> loops_;
  std::atomic<std::size_t> open_ = 0;
  std::atomic<std::size_t> unread_ = 0;
  std::atomic<std::size_t> sendBuffers_ = 0;

  std::mutex mutex_;  // for the queue of large requests and the release of work bytes
  std::atomic<std::size_t> workBytes_ = 0;
  std::list<LargeRequest> large_;
  int largeInWork_ = 0;
};

}  // namespace corvane::app::server
