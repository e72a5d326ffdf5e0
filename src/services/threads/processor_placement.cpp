/*
 * Binds threads one by one to single processors, taken in turn from those the constructing thread
 * may use. If that list cannot be read it stays empty, and place does nothing.
 */
#include "services/threads/processor_placement.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>

namespace corvane::services {

ProcessorPlacement::ProcessorPlacement() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) != 0) return;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &set)) processors_.push_back(cpu);
  const auto here = std::find(processors_.begin(), processors_.end(), ::sched_getcpu());
  if (here != processors_.end()) home_ = static_cast<std::size_t>(here - processors_.begin());
}

void ProcessorPlacement::place(std::thread::native_handle_type thread) {
  if (processors_.size() < 2) return;
  const std::size_t k = next_.fetch_add(1, std::memory_order_relaxed);
  cpu_set_t one;
  CPU_ZERO(&one);
  // With processors 2, 3, 6, 7 and home_ 2, the threads go to 7, 2, 3 and then 6.
  CPU_SET(processors_[(home_ + k) % processors_.size()], &one);
  (void)::pthread_setaffinity_np(thread, sizeof one, &one);
}

}  // namespace corvane::services
