#pragma once

// Memory that clients made the socket server take goes back to the system once they are gone.
// The allocator keeps what is freed for the next use, in each thread's arena, up to its trim
// threshold and in every hole below the top: after an attack an idle server would stay at what
// the attack made it take. The bytes of closed connections (a request dropped unread, an answer
// read or left unread) are counted as they go, and past a step of them, or once no client is
// left, the free memory of every arena is given back, after what the server keeps only while
// it has clients (see atRest) is let go.

#include <atomic>
#include <cstddef>
#include <functional>
#include <utility>

namespace corvane::app::server {

class MemoryGiveBack {
 public:
  explicit MemoryGiveBack(std::size_t step) : step_(step) {}

  // What to let go of once no client is left, before the memory goes back. Set before serving.
  void atRest(std::function<void()> release) { atRest_ = std::move(release); }
  // A closed connection let go of about `bytes`.
  void freed(std::size_t bytes) { freed_.fetch_add(bytes, std::memory_order_relaxed); }
  // Gives the free memory back when a step of bytes was freed since the last time, or when any
  // was and `idle` (no client is left); whether it did.
  bool giveBackIfDue(bool idle);
  // How often it gave memory back.
  std::size_t givenBack() const { return givenBack_.load(std::memory_order_relaxed); }

 private:
  const std::size_t step_;
  std::function<void()> atRest_;
  std::atomic<std::size_t> freed_ = 0;
  std::atomic<std::size_t> givenBack_ = 0;
};

}  // namespace corvane::app::server
