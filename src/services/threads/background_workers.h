#pragma once

// A few long-lived threads that run posted jobs in order of posting, unless posted first. They start
// on the first post, so a program that never posts starts none. Jobs still
// queued when the workers are destroyed are dropped; running ones are joined.
// A job goes to the worker that went idle last, and a thread is started only when no worker is free:
// jobs that come one after another run on the same few threads, whose memory the allocator keeps
// per thread, rather than in turn on every thread, each of which would keep the most it held.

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
  // A worker waiting for a job, on its own stack; `woken` once a job is posted for it.
  struct Waiting {
    std::condition_variable wake;
    bool woken = false;
  };

  void run();
  // Wakes the worker that went idle last, if one is. With mutex_ held.
  void wakeLastIdle();

  const std::size_t threads_;
  std::mutex mutex_;
  std::vector<Waiting*> waiting_;  // the idle workers, the last to go idle last
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::size_t running_ = 0;
  std::function<void()> idle_;
  std::vector<std::thread> workers_;
};

}  // namespace corvane::services
