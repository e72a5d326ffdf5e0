#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "services/project/largest_first_queue.h"
#include "services/threads/pooled_stack_thread.h"

namespace corvane::app {

// The threads of a command that handles a batch of files once, on every core, and then ends
// (`lint`, `ctags`). Items are numbered 0, 1, ... in the order offered; the workers start while the
// search for files goes on and take the largest waiting file first. The thread that offers the
// items takes part too, through `processOne`, once the search is done, so that there are no more
// threads than cores.
class BatchWorkers {
 public:
  BatchWorkers(int threads, std::function<void(std::size_t)> process);
  ~BatchWorkers();
  BatchWorkers(const BatchWorkers&) = delete;
  BatchWorkers& operator=(const BatchWorkers&) = delete;

  // `size` orders the items; the next index is `index`, counted from 0.
  void offer(std::size_t index, std::int64_t size);
  // No more offers.
  void close();
  // Processes one waiting item on the calling thread: false when none may be taken now (or after
  // `stop`).
  bool processOne();
  // The items not yet taken are dropped; the ones being processed finish.
  void stop();
  // Until `goOn`, only the item `index` is begun (once offered); the threads that would take
  // others wait.
  void holdBackAllBut(std::size_t index);
  void goOn();

 private:
  void startWorker(services::PooledStackThread& slot, int more);
  void work();

  int threads_;
  std::function<void(std::size_t)> process_;
  services::LargestFirstQueue queue_;
  std::atomic<bool> stopping_{false};
  services::PooledStackThread first_;  // last: joined, with the workers it started, before the rest goes
};

}  // namespace corvane::app
