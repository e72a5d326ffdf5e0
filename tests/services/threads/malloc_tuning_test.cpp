#include "services/threads/malloc_tuning.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

namespace corvane::services {
namespace {

std::size_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t size = 0, resident = 0;
  statm >> size >> resident;
  return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// Memory the heap freed below a block still in use (which the allocator's own trimming of its top
// cannot reach) goes back once the resident memory grew by the amount asked; a second call, with
// nothing grown since, leaves the memory as it is.
TEST(GiveBackFreeMemory, GivesBackWhatTheHeapFreedOnceTheResidentMemoryGrew) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's allocator keeps freed memory in quarantine";
#endif
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  giveBackFreeMemory(16 * kMiB);
  const std::size_t before = residentBytes();
  std::vector<std::unique_ptr<char[]>> blocks;
  for (std::size_t i = 0; i < 64 * 256; ++i) {
    blocks.push_back(std::make_unique<char[]>(4096));
    std::memset(blocks.back().get(), 1, 4096);
  }
  auto pin = std::make_unique<char[]>(4096);
  std::memset(pin.get(), 1, 4096);
  blocks.clear();
  const std::size_t grown = residentBytes();
  ASSERT_GT(grown, before + 48 * kMiB);
  giveBackFreeMemory(16 * kMiB);
  const std::size_t after = residentBytes();
  EXPECT_LT(after, grown - 32 * kMiB);
  giveBackFreeMemory(16 * kMiB);
  EXPECT_LT(residentBytes(), after + 4 * kMiB);
}

// What a thread's heap frees at its top goes back at once, which giving free memory back does not
// reach: a server's threads otherwise each kept the largest work they had freed. The blocks are
// made on a thread of their own, and the resident memory is read on this one, whose reading
// allocates nothing above them in that thread's heap.
TEST(TuneMallocForServing, GivesBackTheFreedTopOfAThreadsHeap) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's allocator keeps freed memory in quarantine";
#endif
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  tuneMallocForServing(8);
  std::vector<std::unique_ptr<char[]>> blocks(32 * 256);
  std::thread([&] {
    for (auto& block : blocks) {
      block = std::make_unique<char[]>(4096);
      std::memset(block.get(), 1, 4096);
    }
  }).join();
  const std::size_t grown = residentBytes();
  for (auto& block : blocks) block.reset();  // the first made first: the last one joins the top
  EXPECT_LT(residentBytes(), grown - 24 * kMiB);
}

}  // namespace
}  // namespace corvane::services
