/*
 * Starts threads one by one, has ProcessorPlacement pin each, and lets each report the affinity
 * mask it then finds on itself. A promise per thread holds it back until its placing is done, and
 * a mutex guards the list of reports. The placing thread's own mask is compared before and after.
 */
#include "services/threads/processor_placement.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

using corvane::services::ProcessorPlacement;

std::vector<int> processorsOf(const cpu_set_t& set) {
  std::vector<int> out;
  // Walks upward, so equal sets give equal vectors and can be compared directly.
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &set)) out.push_back(cpu);
  return out;
}

// Each thread placed runs on one processor of those allowed, a different one for each while there
// are processors left beside the placing thread's, and the placing thread keeps all of them.
TEST(ProcessorPlacement, EachThreadPlacedGetsAProcessorOfItsOwn) {
  cpu_set_t allowed;
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  const std::vector<int> processors = processorsOf(allowed);
  if (processors.size() < 2) GTEST_SKIP() << "one processor only";
  // One processor is left for the placing thread: 4 allowed give 3 threads, while 16 give 6
  // because of the cap.
  const std::size_t threads = std::min<std::size_t>(processors.size() - 1, 6);

  ProcessorPlacement placement;
  std::mutex mutex;
  std::vector<std::vector<int>> seen;
  std::vector<std::thread> started;
  std::vector<std::unique_ptr<std::promise<void>>> placed;
  for (std::size_t i = 0; i < threads; ++i) {
    auto go = std::make_unique<std::promise<void>>();
    std::shared_future<void> ready = go->get_future().share();
    started.emplace_back([&, ready] {
      // Without this wait the thread could read its mask before place() has set it, and report all
      // the allowed processors.
      ready.wait();
      cpu_set_t mine;
      sched_getaffinity(0, sizeof mine, &mine);
      std::lock_guard lock(mutex);
      seen.push_back(processorsOf(mine));
    });
    placement.place(started.back().native_handle());
    go->set_value();
    placed.push_back(std::move(go));
  }
  // After the joins nothing writes to seen any more, so it is read below without the lock.
  for (std::thread& thread : started) thread.join();

  std::set<int> distinct;
  for (const std::vector<int>& one : seen) {
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(CPU_ISSET(one[0], &allowed));
    distinct.insert(one[0]);
  }
  EXPECT_EQ(distinct.size(), threads);
  cpu_set_t own;
  ASSERT_EQ(sched_getaffinity(0, sizeof own, &own), 0);
  EXPECT_EQ(processorsOf(own), processors);
}

}  // namespace
