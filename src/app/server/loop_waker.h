#pragma once

// Wakes one event loop of the socket server from any thread with what it must look at, and holds
// what that loop shows the others. A wake while one is pending costs no system call.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <limits>
#include <string>

#include "app/server/unix_socket.h"

namespace corvane::app::server {

class LoopWaker {
 public:
  enum News : unsigned {
    kAnswers = 1u << 0,         // workers have news of answers
    kRoomForLarge = 1u << 1,    // a large request of this loop may read on
    kUnreadDrained = 1u << 2,   // answers unread by all clients fell below their bound
    kCloseOldestIdle = 1u << 3, // another loop needs room for a connection
    kStop = 1u << 4,
    kGiveWay = 1u << 5,         // connections of this loop are to give way to others
  };
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::rep kNoneIdle = std::numeric_limits<Clock::rep>::max();

  // Throws services::IoError naming `path` when no event descriptor can be made.
  explicit LoopWaker(const std::string& path);
  LoopWaker(const LoopWaker&) = delete;
  LoopWaker& operator=(const LoopWaker&) = delete;

  int fd() const { return event_.get(); }
  void wake(unsigned news);
  // Called by the loop when fd() is readable: the news since the last call.
  unsigned take();

  // Since when its oldest idle connection has been idle (kNoneIdle when it has none), and whether
  // it holds work parked until unread answers drain: kept by the loop, read by the others.
  std::atomic<Clock::rep> oldestIdleSince = kNoneIdle;
  std::atomic<bool> parkedForUnread = false;
  // Of its connections waiting on their clients, those it could close to make room for new ones
  // that no other loop has claimed yet: the loop counts them up and down, other loops claim them
  // one by one, and it may fall below zero for a moment. Then the closes claimed and asked of it,
  // the last when: a connection newer than the ask is not closed for it.
  std::atomic<long> spareWaiting = 0;
  std::atomic<std::size_t> closesAsked = 0;
  std::atomic<Clock::rep> closeAskedAt = 0;

 private:
  FileDescriptor event_;
  std::atomic<unsigned> news_ = 0;
};

}  // namespace corvane::app::server
