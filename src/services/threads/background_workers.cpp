#include "services/threads/background_workers.h"

namespace corvane::services {

BackgroundWorkers::BackgroundWorkers(std::size_t threads) : threads_(threads == 0 ? 1 : threads) {}

BackgroundWorkers::~BackgroundWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
    for (Waiting* worker : waiting_) worker->wake.notify_one();
    waiting_.clear();
  }
  for (auto& worker : workers_) worker.join();
}

void BackgroundWorkers::wakeLastIdle() {
  if (waiting_.empty()) return;
  Waiting* worker = waiting_.back();
  waiting_.pop_back();
  worker->woken = true;
  worker->wake.notify_one();
}

void BackgroundWorkers::post(std::function<void()> job, bool first) {
  std::lock_guard lock(mutex_);
  if (first)
    jobs_.push_front(std::move(job));
  else
    jobs_.push_back(std::move(job));
  wakeLastIdle();
  // A worker that is not running a job takes one before it waits again.
  if (jobs_.size() > workers_.size() - running_ && workers_.size() < threads_)
    workers_.emplace_back([this] { run(); });
}

void BackgroundWorkers::run() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      while (!stopping_ && jobs_.empty()) {
        // Woken for a job that another worker took first, it waits again as the last to go idle.
        Waiting waiting;
        waiting_.push_back(&waiting);
        waiting.wake.wait(lock, [&] { return waiting.woken || stopping_; });
      }
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      ++running_;
    }
    try {
      job();
    } catch (...) {
      // The job's owner learns of its failure through its own channel.
    }
    job = nullptr;  // what it held is let go before the workers count as idle
    bool idle = false;
    {
      std::lock_guard lock(mutex_);
      idle = --running_ == 0 && jobs_.empty() && !stopping_;
    }
    if (idle && idle_) {
      try {
        idle_();
      } catch (...) {
        // Nothing to tell: the next idle moment tries again.
      }
    }
  }
}

}  // namespace corvane::services
