/*
 * Turns an open descriptor into a stream of chunks, all read into one buffer, so a returned view
 * holds only until the next call. With an idle limit on a socket, next() first tries a read that
 * does not block and falls back to waitAndRead(); otherwise it goes there directly. The descriptor
 * is not closed here.
 */
#include "app/jsonrpc/descriptor_chunks.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "services/io/io_error.h"

namespace corvane::app::jsonrpc {

DescriptorChunks::DescriptorChunks(int fd, std::string name, std::optional<int> idleLimitMilliseconds)
    : fd_(fd), name_(std::move(name)), idleLimit_(idleLimitMilliseconds), buffer_(new char[kChunkSize]) {}

std::optional<std::string_view> DescriptorChunks::next() {
  ssize_t count = -1;
  if (idleLimit_ && socket_) {
    // Bytes that are already there are taken without waiting for them first: a request has
    // mostly arrived whole before it is read, and each system call counts under load.
    do {
      count = ::recv(fd_, buffer_.get(), kChunkSize, MSG_DONTWAIT);
    } while (count < 0 && errno == EINTR);
    // A pipe or file is noted once, so later calls skip recv and go straight to poll and read.
    if (count < 0 && errno == ENOTSOCK) socket_ = false;
    if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOTSOCK)
      throw services::IoError(name_, "hGetBufSome", errno);
  }
  if (count < 0) count = waitAndRead();
  if (count == 0) return std::nullopt;
  return std::string_view(buffer_.get(), static_cast<std::size_t>(count));
}

ssize_t DescriptorChunks::waitAndRead() {
  if (idleLimit_) {
    pollfd waiting{fd_, POLLIN, 0};
    int ready;
    do {
      ready = ::poll(&waiting, 1, *idleLimit_);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0) throw services::IoError(name_, "hWaitForInput", errno);
    // poll sets no errno when it times out, so the code is supplied here.
    if (ready == 0) throw services::IoError(name_, "hWaitForInput", ETIMEDOUT);
  }
  ssize_t count;
  do {
    count = ::read(fd_, buffer_.get(), kChunkSize);
  } while (count < 0 && errno == EINTR);
  if (count < 0) throw services::IoError(name_, "hGetBufSome", errno);
  return count;
}

}  // namespace corvane::app::jsonrpc
