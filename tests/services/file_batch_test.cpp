#include "services/project/file_batch.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>

#include <cstdint>

namespace {

using corvane::services::prefaultThreadHeap;
using corvane::services::prefaultThreadStack;

long threadPageFaults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

// Fills 128 KB of stack below the caller and returns the page faults that took.
__attribute__((noinline)) long faultsForDeepStack() {
  long before = threadPageFaults();
  volatile char frame[128 * 1024];
  for (std::size_t i = 0; i < sizeof frame; i += 512) frame[i] = 1;
  return threadPageFaults() - before + frame[0] - 1;
}

struct StackFaults {
  long without = 0;
  long with = 0;
};

// On a fresh thread each: first without mapping in, then after asking for more than its stack
// holds (the request stops at the stack's end).
void* measure(void* out) {
  auto* faults = static_cast<StackFaults*>(out);
  faults->without = faultsForDeepStack();
  return nullptr;
}
void* measureMapped(void* out) {
  prefaultThreadHeap(std::size_t{1} << 20);
  prefaultThreadStack(std::size_t{1} << 30);
  static_cast<StackFaults*>(out)->with = faultsForDeepStack();
  return nullptr;
}

void runOnSmallStack(void* (*body)(void*), StackFaults& faults) {
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, 512 * 1024), 0);
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &attributes, body, &faults), 0);
  ASSERT_EQ(pthread_join(thread, nullptr), 0);
  pthread_attr_destroy(&attributes);
}

TEST(FileBatch, AThreadsStackMappedInTakesNoFaultsWhenUsed) {
  StackFaults faults;
  runOnSmallStack(measure, faults);
  runOnSmallStack(measureMapped, faults);
  if (faults.without < 16) GTEST_SKIP() << "stack pages were mapped already (" << faults.without << " faults)";
  EXPECT_LT(faults.with, faults.without / 4) << faults.without;
}

}  // namespace
