#include "services/threads/background_workers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace corvane::services {
namespace {

using namespace std::chrono_literals;

// Jobs that come one after another, each once the workers are idle again, run on one thread: the
// memory a thread's allocator keeps is used again by the next job rather than kept by every thread.
TEST(BackgroundWorkers, RunsJobsThatComeOneAfterAnotherOnOneThread) {
  std::mutex mutex;
  std::condition_variable idled;
  int idle = 0;
  std::set<std::thread::id> threads;
  BackgroundWorkers workers(8);
  workers.whenIdle([&] {
    std::lock_guard lock(mutex);
    ++idle;
    idled.notify_all();
  });
  for (int job = 0; job < 6; ++job) {
    workers.post([&] {
      std::lock_guard lock(mutex);
      threads.insert(std::this_thread::get_id());
    });
    std::unique_lock lock(mutex);
    ASSERT_TRUE(idled.wait_for(lock, 30s, [&] { return idle == job + 1; }));
  }
  EXPECT_EQ(threads.size(), 1u);
}

// Jobs posted while the others run each get a thread of their own, up to the workers' count: here
// each job waits until all have begun, which fewer threads would never let happen.
TEST(BackgroundWorkers, RunsJobsPostedTogetherAtOnce) {
  constexpr int kJobs = 4;
  std::mutex mutex;
  std::condition_variable begun;
  int running = 0, together = 0;
  {
    BackgroundWorkers workers(kJobs);
    for (int job = 0; job < kJobs; ++job) {
      workers.post([&] {
        std::unique_lock lock(mutex);
        ++running;
        begun.notify_all();
        if (begun.wait_for(lock, 30s, [&] { return running == kJobs; })) ++together;
        begun.notify_all();
      });
    }
    std::unique_lock lock(mutex);
    ASSERT_TRUE(begun.wait_for(lock, 60s, [&] { return together == kJobs; }));
  }
  EXPECT_EQ(together, kJobs);
}

}  // namespace
}  // namespace corvane::services
