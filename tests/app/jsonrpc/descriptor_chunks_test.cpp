#include "app/jsonrpc/descriptor_chunks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "services/io/io_error.h"

namespace corvane::app::jsonrpc {
namespace {

TEST(DescriptorChunks, ReadsAtMostOneChunkSizeAndEndsAtEndOfInput) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  std::string bytes(40000, 'x');
  ASSERT_EQ(::write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(fds[1]);
  DescriptorChunks chunks(fds[0], "pipe");
  std::size_t total = 0;
  while (auto chunk = chunks.next()) {
    EXPECT_LE(chunk->size(), kChunkSize);
    total += chunk->size();
  }
  EXPECT_EQ(total, bytes.size());
  ::close(fds[0]);
}

TEST(DescriptorChunks, IdleLimitThrows) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  DescriptorChunks chunks(fds[0], "pipe", 10);
  EXPECT_THROW(chunks.next(), services::IoError);
  ::close(fds[0]);
  ::close(fds[1]);
}

}  // namespace
}  // namespace corvane::app::jsonrpc
