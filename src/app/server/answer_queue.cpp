#include "app/server/answer_queue.h"

#include <sys/socket.h>
#include <sys/uio.h>

#include <cerrno>
#include <climits>
#include <utility>
#include <vector>

#include "app/server/serving_seam.h"

namespace corvane::app::server {

void AnswerQueue::push(AnswerText piece) {
  std::size_t size = piece.size();
  if (size == 0) return;
  std::lock_guard lock(mutex_);
  pieces_.push_back(std::move(piece));
  unsent_ += size;
  unreadTotal_ += size;
}

bool AnswerQueue::parkIfFull(std::size_t room, bool totalFull, std::function<void()> resume) {
  passSeam(ServingSeam::Parking, this);
  std::lock_guard lock(mutex_);
  if (unsent_ <= room && !totalFull) return false;
  parked_ = std::move(resume);
  return true;
}

void AnswerQueue::finish(bool failed) {
  std::lock_guard lock(mutex_);
  finished_ = true;
  failed_ = failed;
  // All of it is out: the client, which reads to the end, has its answer now rather than once the
  // loop comes round to closing the socket. Under the lock the socket cannot be withdrawn meanwhile.
  if (!failed && unsent_ == 0 && lentSocket_ >= 0 && !sending_) ::shutdown(lentSocket_, SHUT_WR);
}

bool AnswerQueue::sendAtOnce() {
  int fd;
  {
    std::lock_guard lock(mutex_);
    if (unsent_ == 0) return true;
    if (lentSocket_ < 0 || sending_) return false;
    sending_ = true;
    fd = lentSocket_;
  }
  passSeam(ServingSeam::WorkerClaimed, this);
  sendClaimed(fd);
  std::lock_guard lock(mutex_);
  return unsent_ == 0;
}

void AnswerQueue::lendSocket(int fd) {
  std::lock_guard lock(mutex_);
  lentSocket_ = fd;
}

void AnswerQueue::withdrawSocket() {
  {
    std::unique_lock lock(mutex_);
    lentSocket_ = -1;
    sendDone_.wait(lock, [this] { return !sending_; });
  }
  passSeam(ServingSeam::Withdrawn, this);
}

ssize_t AnswerQueue::send(int fd) {
  bool refused;
  {
    std::lock_guard lock(mutex_);
    refused = sending_;
    sending_ = true;
  }
  if (refused) {
    passSeam(ServingSeam::LoopRefused, this);
    return 0;
  }
  ssize_t sent = sendClaimed(fd);
  const int error = errno;
  passSeam(ServingSeam::LoopReleased, this);
  errno = error;
  return sent;
}

ssize_t AnswerQueue::sendClaimed(int fd) {
  thread_local std::vector<iovec> vectors;
  vectors.clear();
  {
    // Only the side holding the claim removes pieces, and adding to a deque moves none, so the
    // views stay valid after the lock is let go.
    std::lock_guard lock(mutex_);
    std::size_t skip = offset_;
    for (std::size_t a = 0, p = nextPiece_; a < pieces_.size() && vectors.size() < IOV_MAX; ++a, p = 0) {
      const std::vector<std::string_view>& pieces = pieces_[a].pieces();
      for (; p < pieces.size() && vectors.size() < IOV_MAX; ++p, skip = 0)
        vectors.push_back({const_cast<char*>(pieces[p].data()) + skip, pieces[p].size() - skip});
    }
  }
  ssize_t n = 0;
  if (!vectors.empty()) {
    msghdr message{};
    message.msg_iov = vectors.data();
    message.msg_iovlen = vectors.size();
    do {
      n = ::sendmsg(fd, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
    } while (n < 0 && errno == EINTR);
  }
  const int sendError = errno;
  std::lock_guard lock(mutex_);
  sending_ = false;
  sendDone_.notify_all();
  if (n <= 0) {
    errno = sendError;
    return n < 0 ? -1 : 0;
  }
  auto written = static_cast<std::size_t>(n);
  unsent_ -= written;
  unreadTotal_ -= written;
  while (written > 0) {
    const std::vector<std::string_view>& pieces = pieces_.front().pieces();
    std::size_t rest = pieces[nextPiece_].size() - offset_;
    if (written < rest) {
      offset_ += written;
      break;
    }
    written -= rest;
    offset_ = 0;
    if (++nextPiece_ == pieces.size()) {
      pieces_.pop_front();
      nextPiece_ = 0;
    }
  }
  return n;
}

std::size_t AnswerQueue::unsent() const {
  std::lock_guard lock(mutex_);
  return unsent_;
}

bool AnswerQueue::finished() const {
  std::lock_guard lock(mutex_);
  return finished_;
}

bool AnswerQueue::failed() const {
  std::lock_guard lock(mutex_);
  return failed_;
}

std::function<void()> AnswerQueue::takeParked(std::size_t room) {
  std::lock_guard lock(mutex_);
  if (unsent_ > room) return {};
  return std::exchange(parked_, {});
}

bool AnswerQueue::dropParked() {
  std::function<void()> dropped;
  {
    std::lock_guard lock(mutex_);
    dropped = std::exchange(parked_, {});
  }
  return static_cast<bool>(dropped);  // destroyed outside the lock: it may hold the last reference to this queue
}

void AnswerQueue::discard() {
  std::lock_guard lock(mutex_);
  unreadTotal_ -= unsent_;
  unsent_ = 0;
  pieces_.clear();
  nextPiece_ = 0;
  offset_ = 0;
}

}  // namespace corvane::app::server
