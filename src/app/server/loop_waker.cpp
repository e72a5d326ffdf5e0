#include "app/server/loop_waker.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "services/io/io_error.h"

namespace corvane::app::server {

LoopWaker::LoopWaker(const std::string& path) : event_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (!event_.valid()) throw services::IoError(path, "eventfd", errno);
}

void LoopWaker::wake(unsigned news) {
  if (news_.fetch_or(news) != 0) return;  // a wake is pending: the loop takes this news with it
  std::uint64_t one = 1;
  (void)!::write(event_.get(), &one, sizeof(one));
}

unsigned LoopWaker::take() {
  // Read first: news added after the exchange writes the descriptor again, for the next turn.
  std::uint64_t ignored;
  (void)!::read(event_.get(), &ignored, sizeof(ignored));
  return news_.exchange(0);
}

}  // namespace corvane::app::server
