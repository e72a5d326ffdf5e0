#pragma once

// A few long-lived threads that run posted jobs in order of posting, unless posted first. They start
// on the first post, so a program that never posts starts none. Jobs still
// queued when the workers are destroyed are dropped; running ones are joined.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace corvane::services {

class BackgroundWorkers {
 public:
  explicit BackgroundWorkers(std::size_t threads);
  ~BackgroundWorkers();
  BackgroundWorkers(const BackgroundWorkers&) = delete;
  BackgroundWorkers& operator=(const BackgroundWorkers&) = delete;

  // Queues a job, last or ahead of every job waiting. A job that throws is ended there; the worker
  // goes on.
  void post(std::function<void()> job, bool first = false);
  // Runs `idle` on the worker that ends the last job when no other is queued or running. Set
  // before the first post.
  void whenIdle(std::function<void()> idle) { idle_ = std::move(idle); }

 private:
  void run();

  const std::size_t threads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::size_t running_ = 0;
  std::function<void()> idle_;
  std::vector<std::thread> workers_;
};

}  // namespace corvane::services
