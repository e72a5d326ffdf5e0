/*
 * Counts the processors in the calling thread's affinity mask, falling back to the hardware count,
 * then to 1.
 */
#include "services/project/processor_count.h"

#include <sched.h>

#include <thread>

namespace corvane::services {

int processorCount() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0) {
    int count = CPU_COUNT(&set);
    if (count > 0) return count;
  }
  unsigned hardware = std::thread::hardware_concurrency();
  // hardware_concurrency() returns 0 when it cannot tell.
  return hardware > 0 ? static_cast<int>(hardware) : 1;
}

}  // namespace corvane::services
