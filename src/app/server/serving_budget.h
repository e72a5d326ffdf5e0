#pragma once

// What the event loops of the socket server share: the open connections, the bytes of requests
// being read and of requests in work with the queue of large requests waiting for room, the answer
// bytes their clients have not read and the enlarged send buffers. Every bound holds for the server
// as a whole, whichever loop serves a client; a loop whose waiting work may go on is woken.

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
    bool whole = false;  // read to its end, waiting for room in work
  };
  using LargeTicket = std::list<LargeRequest>::iterator;

  explicit ServingBudget(const ServingLimits& limits) : limits_(limits) {}
  ServingBudget(const ServingBudget&) = delete;
  ServingBudget& operator=(const ServingBudget&) = delete;

  // The loops, each added once before any serves.
  void addLoop(LoopWaker& loop) { loops_.push_back(&loop); }

  // Counts one more open connection, if there is room for it; or one that takes the place of a
  // connection claimed to close, beyond the bound until it is closed.
  bool openConnection() { return addWithin(open_, 1, limits_.maxConnections); }
  void openInPlaceOfClaimed() { ++open_; }
  void closeConnection() { --open_; }
  // The connections of every loop that have sent nothing yet, oldest first. The oldest not yet
  // claimed is claimed to be closed for a new connection (its loop is woken to close it); a
  // connection leaves the list when it sends its first byte or closes.
  struct IdleConnection {
    LoopWaker* loop;
    bool claimed = false;
  };
  using IdleTicket = std::list<IdleConnection>::iterator;
  IdleTicket addIdle(LoopWaker& loop);
  void removeIdle(IdleTicket connection);
  bool claimed(IdleTicket connection);
  // The loop of the idle connection claimed, or none when there is none to claim.
  LoopWaker* claimIdle();
  // Else a connection in the middle of a request or an answer is claimed, in the loop whose next
  // one to close waited longest, which is asked to close it; none when no loop has one.
  LoopWaker* claimWaiting();
  void askToClose(LoopWaker& loop);

  // Request bytes read, counted as being read until the request goes to work, and released then
  // or when its client goes first. A large one's move is in startLargeWork().
  void addReadBytes(std::size_t bytes) { readingBytes_ += bytes; }
  void startWork(std::size_t bytes);
  void releaseReading(std::size_t bytes);
  // The release of a request's bytes with its answer's end (`largeInWork` for a large one), which
  // wakes the loops of large requests that may go on.
  void releaseWork(std::size_t bytes, bool largeInWork);

  // A request that has grown large joins the queue of large requests, in arrival order.
  LargeTicket enterLargeQueue(LoopWaker& owner);
  // Whether a large request must stop reading for now; if so it is paused until its loop is woken
  // with LoopWaker::kRoomForLarge and resumeIfRoom() lets it go on. The first large request reads
  // past the room for requests being read, so that one of them always goes on.
  bool pauseIfNoRoom(LargeTicket request);
  bool resumeIfRoom(LargeTicket request);
  // Moves a whole large request of `bytes` into work and out of the queue, if there is room in
  // work, or no other large request is answered; else it is paused, as above, until there is.
  bool startLargeWork(LargeTicket request, std::size_t bytes);
  // Leaves the queue: the request's client went.
  void leaveLargeQueue(LargeTicket request);

  // Answer bytes their clients have not read yet, of every connection.
  std::atomic<std::size_t>& unread() { return unread_; }
  bool unreadFull() const { return unread_ > limits_.unreadTotal; }
  // Wakes the other loops holding work parked until unread answers drain.
  void unreadDrained(const LoopWaker& by) const;

  // Takes `bytes` of the room for enlarged send buffers, if there is that much; and gives it back.
  bool takeSendBufferRoom(std::size_t bytes);
  void giveSendBufferRoom(std::size_t bytes) { sendBuffers_ -= bytes; }

 private:
  static bool addWithin(std::atomic<std::size_t>& counter, std::size_t amount, std::size_t most);
  bool mustWaitLocked(std::list<LargeRequest>::const_iterator request) const;
  void wakeResumableLocked() const;

  const ServingLimits limits_;
  std::vector<LoopWaker*> loops_;
  std::atomic<std::size_t> open_ = 0;
  std::atomic<std::size_t> unread_ = 0;
  std::atomic<std::size_t> sendBuffers_ = 0;
  std::mutex idleMutex_;
  std::list<IdleConnection> idle_;

  std::mutex mutex_;  // for the queue of large requests and the release of request bytes
  std::atomic<std::size_t> readingBytes_ = 0;
  std::atomic<std::size_t> workBytes_ = 0;
  std::list<LargeRequest> large_;
  int largeInWork_ = 0;
};

}  // namespace corvane::app::server
