#pragma once

// What the event loops of the socket server share: the open connections, the bytes of requests
// being read and of requests in work with the queue of large requests waiting for room, the answer
// bytes their clients have not read and the enlarged send buffers. Every bound holds for the server
// as a whole, whichever loop serves a client; a loop whose waiting work may go on is woken. When
// the room for requests being read or for unread answers is full, the connection holding most of
// it longest (its bytes times the time it has held them: a request's since its client last sent,
// of those whose clients keep the server waiting; an answer's what its client holds sent and unread
// since it last read) gives way, one at a time: its loop is woken to close it, so that a few
// clients filling a room never make every other wait, and none that keeps up with the others goes.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <list>
#include <mutex>
#include <vector>

#include "app/server/loop_waker.h"
#include "app/server/serving_limits.h"

namespace corvane::app::server {

class AnswerQueue;

class ServingBudget {
 public:
  using Clock = std::chrono::steady_clock;
  // A connection of `owner`, named to it by `holder`, holding room since `since`.
  struct Holder {
    LoopWaker* owner;
    void* holder;
    Clock::time_point since;
    bool givingWay = false;  // asked to give way, not yet gone
  };
  struct LargeRequest : Holder {
    int socket = -1;        // what its client sends comes on
    std::size_t bytes = 0;  // read so far
    // When it last grew by the stall bytes (to `movedBytes` then), or was let read on.
    Clock::time_point movedAt;
    std::size_t movedBytes = 0;
    bool paused = false;
    bool whole = false;  // read to its end, waiting for room in work
  };
  using LargeTicket = std::list<LargeRequest>::iterator;
  struct UnreadHolder : Holder {
    AnswerQueue* answers;
  };
  using UnreadTicket = std::list<UnreadHolder>::iterator;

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
  std::size_t openConnections() const { return open_.load(); }
  // A connection is claimed to make room for a new one: the one that has waited longest of every
  // loop, whether it has sent nothing yet or is stalled mid-request or mid-answer. Those that have
  // sent nothing are listed here, oldest first: if the oldest not yet claimed is older than any
  // other waiting, it is claimed (its loop is woken to close it, the oldest it has first). Else a
  // connection waiting on its client mid-request or mid-answer is claimed, in the loop whose next
  // one to close waited longest, which is asked to close it. None when no loop has one.
  struct IdleConnection {
    LoopWaker* loop;
    LoopWaker::Clock::rep since;
    bool claimed = false;
  };
  using IdleTicket = std::list<IdleConnection>::iterator;
  IdleTicket addIdle(LoopWaker& loop, LoopWaker::Clock::time_point since);
  void removeIdle(IdleTicket connection);
  bool claimed(IdleTicket connection);
  // The loop of the connection claimed, and whether it is one that has sent nothing.
  struct Claim {
    LoopWaker* loop = nullptr;
    bool idle = false;
  };
  Claim claimLongestWaiting();
  void askToClose(LoopWaker& loop);

  // Request bytes read, counted as being read until the request goes to work, and released then
  // or when its client goes first. A large one's move is in startLargeWork().
  void addReadBytes(std::size_t bytes) { readingBytes_ += bytes; }
  void startWork(std::size_t bytes);
  void releaseReading(std::size_t bytes);
  // The release of a request's bytes with its answer's end (`largeInWork` for a large one), which
  // wakes the loops of large requests that may go on.
  void releaseWork(std::size_t bytes, bool largeInWork);

  // A request that has grown large, read from `socket`, joins the queue of large requests, in
  // arrival order.
  LargeTicket enterLargeQueue(LoopWaker& owner, void* holder, int socket = -1);
  // Whether a large request, `bytes` read of it, must stop reading for now; if so it is paused
  // until its loop is woken with LoopWaker::kRoomForLarge and resumeIfRoom() lets it go on.
  // The first large request reads past the room for requests being read, so that one of them
  // always goes on.
  bool pauseIfNoRoom(LargeTicket request, std::size_t bytes);
  bool resumeIfRoom(LargeTicket request);
  // While a large request is paused for room: of the requests still being read, the one whose
  // client holds most of the room longest while it keeps the server waiting gives way. A client
  // keeps the server waiting when it has sent less than the stall bytes over the stall limit and
  // nothing it sent waits to be read, whether it stops or trickles; one that sends at the pace the
  // server reads the others never gives way, nor one the server itself has paused.
  void seekReadingRoom();
  // Moves a whole large request of `bytes` into work and out of the queue, if there is room in
  // work, or no other large request is answered; else it is paused, as above, until there is.
  bool startLargeWork(LargeTicket request, std::size_t bytes);
  // Leaves the queue: the request's client went.
  void leaveLargeQueue(LargeTicket request);

  // Answer bytes their clients have not read yet, of every connection.
  std::atomic<std::size_t>& unread() { return unread_; }
  bool unreadFull() const { return unread_ > limits_.unreadTotal; }
  // The connections being answered, each from the start of its answer until it closes.
  UnreadTicket holdUnread(LoopWaker& owner, void* holder, AnswerQueue& answers);
  void releaseUnread(UnreadTicket answering);
  // The unread answers are over their bound: the connection holding most of them longest gives way,
  // never the one asking (`asking`, when a connection asks) nor one that no other answer waits for.
  // A client that has taken nothing for a rate window goes before any that has: one that reads at
  // the pace asked is never closed while others that read nothing hold the room.
  void wantUnreadRoom(const void* asking = nullptr);

  // The connections of `owner` asked to give way since the last call.
  std::vector<void*> takeGivingWay(const LoopWaker& owner);
  // Wakes the other loops holding work parked until unread answers drain.
  void unreadDrained(const LoopWaker& by) const;

  // Takes `bytes` of the room for enlarged send buffers, if there is that much; and gives it back.
  bool takeSendBufferRoom(std::size_t bytes);
  void giveSendBufferRoom(std::size_t bytes) { sendBuffers_ -= bytes; }

 private:
  static bool addWithin(std::atomic<std::size_t>& counter, std::size_t amount, std::size_t most);
  LoopWaker* claimWaiting();
  bool mustWaitLocked(std::list<LargeRequest>::const_iterator request) const;
  void seekReadingRoomLocked();
  void wakeResumableLocked() const;
  void eraseLargeLocked(LargeTicket request);
  static void giveWay(Holder& holder);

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
  bool readingGivingWay_ = false;  // a request is asked to give way and has not gone yet

  std::mutex unreadMutex_;  // for the connections being answered
  std::list<UnreadHolder> answering_;
  bool unreadGivingWay_ = false;
};

}  // namespace corvane::app::server
