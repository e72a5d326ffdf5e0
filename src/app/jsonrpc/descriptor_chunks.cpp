#include "app/jsonrpc/descriptor_chunks.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "services/io/io_error.h"

namespace corvane::app::jsonrpc {

DescriptorChunks::DescriptorChunks(int fd, std::string name, std::optional<int> idleLimitMilliseconds)
    : fd_(fd), name_(std::move(name)), idleLimit_(idleLimitMilliseconds), buffer_(kChunkSize, '\0') {}

std::optional<std::string_view> DescriptorChunks::next() {
  if (idleLimit_) {
    pollfd waiting{fd_, POLLIN, 0};
    int ready;
    do {
      ready = ::poll(&waiting, 1, *idleLimit_);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0) throw services::IoError(name_, "hWaitForInput", errno);
    if (ready == 0) throw services::IoError(name_, "hWaitForInput", ETIMEDOUT);
  }
  ssize_t count;
  do {
    count = ::read(fd_, buffer_.data(), buffer_.size());
  } while (count < 0 && errno == EINTR);
  if (count < 0) throw services::IoError(name_, "hGetBufSome", errno);
  if (count == 0) return std::nullopt;
  return std::string_view(buffer_.data(), static_cast<std::size_t>(count));
}

}  // namespace corvane::app::jsonrpc
