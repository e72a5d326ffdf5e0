#include "services/threads/pooled_stack_thread.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <utility>

namespace {

using corvane::services::PooledStackThread;

TEST(PooledStackThread, JoinsOnDestructionAndBeforeTakingAnotherThread) {
  std::atomic<int> ended{0};
  {
    PooledStackThread slot([&] { ended += 1; });
    slot = PooledStackThread([&] { ended += 10; });  // the first is joined before it is replaced
    EXPECT_GE(ended.load(), 1);
    PooledStackThread moved(std::move(slot));
  }
  EXPECT_EQ(ended.load(), 11);
}

// Touches `depth` frames of 16 KiB and gives the address of the deepest.
std::uintptr_t deepestFrame(int depth) {
  volatile char frame[16 * 1024];
  frame[0] = 1;
  frame[sizeof frame - 1] = 1;
  return depth == 0 ? reinterpret_cast<std::uintptr_t>(&frame[0]) : deepestFrame(depth - 1) + (frame[0] - 1);
}

// Handing an ended thread's stack back to the system makes every core that runs the process flush
// its address translations: the stack's pages stay in place for the next thread instead.
TEST(PooledStackThread, AnEndedThreadsStackStaysInPlace) {
  std::uintptr_t deepest = 0;
  PooledStackThread([&] { deepest = deepestFrame(32); }).join();
  const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  unsigned char resident = 0;
  ASSERT_EQ(::mincore(reinterpret_cast<void*>(deepest & ~(page - 1)), page, &resident), 0);
  EXPECT_EQ(resident & 1, 1);

  std::uintptr_t again = 0;
  PooledStackThread([&] { again = deepestFrame(32); }).join();
  EXPECT_EQ(again, deepest);  // the next thread runs on the same stack
}

// The parser recurses deeply on nested input: the stacks are as deep as the C library's default.
TEST(PooledStackThread, StacksHoldSixMegabytesOfFrames) {
  std::uintptr_t deepest = 0;
  PooledStackThread([&] { deepest = deepestFrame(384); }).join();
  EXPECT_NE(deepest, 0u);
}

}  // namespace
