/*
 * Checks DescriptorChunks on real pipes and sockets: chunk sizes, the end of input, and the idle
 * limit given as an optional third argument.
 */
#include "app/jsonrpc/descriptor_chunks.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "services/io/io_error.h"

namespace corvane::app::jsonrpc {
namespace {

TEST(DescriptorChunks, ReadsAtMostOneChunkSizeAndEndsAtEndOfInput) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  std::string bytes(40000, 'x');
  // Nothing reads the pipe yet, so the bytes must fit in its buffer (64 KiB by default on Linux),
  // or this write would block for good.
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

TEST(DescriptorChunks, WithAnIdleLimitBytesThereAreReadAndWaitingLongerThrows) {
  // A socket is read without waiting when bytes are there; a pipe always waits first.
  for (bool socket : {false, true}) {
    int fds[2];
    ASSERT_EQ(socket ? ::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) : ::pipe(fds), 0);
    // Either end of a socket pair can write, but a pipe is written at fds[1] and read at fds[0].
    int writeEnd = socket ? fds[0] : fds[1];
    int readEnd = socket ? fds[1] : fds[0];
    ASSERT_EQ(::write(writeEnd, "abc", 3), 3);
    DescriptorChunks chunks(readEnd, "stream", 10);
    EXPECT_EQ(chunks.next(), std::optional<std::string_view>("abc")) << socket;
    try {
      chunks.next();
      ADD_FAILURE() << "no bytes came and nothing was thrown, socket " << socket;
    } catch (const services::IoError& failure) {
      EXPECT_EQ(failure.errorNumber(), ETIMEDOUT) << socket;
    }
    ::close(writeEnd);
    // The timeout does not spoil the reader: once the other end is closed, the same object reports
    // the end of input.
    EXPECT_EQ(chunks.next(), std::nullopt) << socket;
    ::close(readEnd);
  }
}

}  // namespace
}  // namespace corvane::app::jsonrpc
