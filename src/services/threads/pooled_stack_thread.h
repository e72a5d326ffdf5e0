#pragma once

#include <pthread.h>

#include <cstddef>
#include <functional>

namespace corvane::services {

// A thread joined on destruction (as std::jthread is) whose stack comes from, and goes back to,
// a store of stacks that this process keeps to its end. The C library hands a thread's stack back
// to the system when the thread ends, which makes every core that runs this process flush its
// address translations; a batch run ending fifteen threads at once waited milliseconds for that.
// The stacks are of the C library's default size, with a guard page below each.
class PooledStackThread {
 public:
  PooledStackThread() = default;
  // Throws std::system_error when the thread cannot be started.
  explicit PooledStackThread(std::function<void()> body);
  PooledStackThread(PooledStackThread&& other) noexcept;
  PooledStackThread& operator=(PooledStackThread&& other) noexcept;
  PooledStackThread(const PooledStackThread&) = delete;
  PooledStackThread& operator=(const PooledStackThread&) = delete;
  ~PooledStackThread() { join(); }

  // Waits for the thread to end, if one runs.
  void join() noexcept;

 private:
  pthread_t thread_{};
  void* stack_ = nullptr;  // the lowest address of the stack's mapping, guard page included
  bool running_ = false;
};

}  // namespace corvane::services
