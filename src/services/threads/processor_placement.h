#pragma once

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace corvane::services {

// Keeps each worker of a short run on every core on a processor of its own. Some kernels put a new
// or woken thread on a busy processor, beside the thread that woke it, and move it only at a later
// balancing tick: in a run of a few tens of milliseconds that leaves processors idle while threads
// wait for one. The thread that makes the placement keeps its processor and its own affinity; each
// thread placed takes the next of the processors that thread may use, round the list.
class ProcessorPlacement {
 public:
  ProcessorPlacement();  // the processors of the calling thread, counted from the one it runs on

  // Places `thread` (a thread of this process); nothing when there is one processor only, and a
  // thread the system refuses to place runs where the system puts it.
  void place(std::thread::native_handle_type thread);

 private:
  std::vector<int> processors_;
  std::size_t home_ = 0;  // where the calling thread ran
  std::atomic<std::size_t> next_{1};
};

}  // namespace corvane::services
