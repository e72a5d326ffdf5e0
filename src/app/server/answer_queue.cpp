#include "app/server/answer_queue.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <utility>
#include <vector>

#include "app/server/serving_seam.h"

namespace corvane::app::server {

namespace {

// The vectors of one gather write, with room for the most a write takes: made before the sending
// claim is taken, so that filling them under the claim never allocates.
std::vector<iovec>& sendVectors() {
  thread_local std::vector<iovec> vectors;
  vectors.reserve(IOV_MAX);
  vectors.clear();
  return vectors;
}

// The bytes sent on `fd` that the client has not read yet (for a Unix socket, what the system
// holds in the client's receiving queue), or none when it cannot tell.
std::size_t queuedOn(int fd) {
  int queued = 0;
  if (::ioctl(fd, SIOCOUTQ, &queued) != 0 || queued < 0) return 0;
  return static_cast<std::size_t>(queued);
}

}  // namespace

AnswerQueue::~AnswerQueue() {
  std::lock_guard lock(mutex_);
  discardLocked();
  countQueuedLocked(0);
}

void AnswerQueue::push(AnswerText piece) {
  std::size_t size = piece.size();
  if (size == 0) return;
  std::lock_guard lock(mutex_);
  if (withdrawn_) return;  // no one will send it
  pieces_.push_back(std::move(piece));
  unsent_ += size;
  unreadTotal_ += size;
}

bool AnswerQueue::parkIfFull(std::size_t room, bool totalFull, std::function<void()> resume) {
  passSeam(ServingSeam::Parking, this);
  std::lock_guard lock(mutex_);
  // Work parked once the socket is withdrawn would never be resumed nor dropped: the worker goes
  // on and finds its connection closed.
  if (withdrawn_ || (unsent_ + queued_ <= room && !totalFull)) return false;
  parked_ = std::move(resume);
  return true;
}

void AnswerQueue::finish(bool failed) {
  std::lock_guard lock(mutex_);
  finished_ = true;
  failed_ = failed;
  // All of it is out: the client, which reads to the end, has its answer now rather than once the
  // loop comes round to it. Under the lock the socket cannot be withdrawn meanwhile.
  if (!failed && unsent_ == 0 && lentSocket_ >= 0 && !sending_) ::shutdown(lentSocket_, SHUT_WR);
}

bool AnswerQueue::sendAtOnce() {
  std::vector<iovec>& vectors = sendVectors();
  int fd;
  {
    std::lock_guard lock(mutex_);
    if (unsent_ == 0 || withdrawn_) return true;
    if (lentSocket_ < 0 || sending_) return false;
    sending_ = true;
    fd = lentSocket_;
  }
  sendClaimed(fd, vectors, true);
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
    withdrawn_ = true;
    sendDone_.wait(lock, [this] { return !sending_; });
    discardLocked();
    countQueuedLocked(0);  // the socket goes: what it holds is no longer this server's to count
  }
  passSeam(ServingSeam::Withdrawn, this);
}

ssize_t AnswerQueue::send(int fd) {
  std::vector<iovec>& vectors = sendVectors();
  bool refused;
  {
    std::lock_guard lock(mutex_);
    refused = std::exchange(sending_, true);
  }
  if (refused) {
    passSeam(ServingSeam::LoopRefused, this);
    return 0;
  }
  ssize_t sent = sendClaimed(fd, vectors, false);
  const int error = errno;
  passSeam(ServingSeam::LoopReleased, this);
  errno = error;
  return sent;
}

void AnswerQueue::releaseClaimLocked() {
  sending_ = false;
  sendDone_.notify_all();
}

ssize_t AnswerQueue::sendClaimed(int fd, std::vector<iovec>& vectors, bool byWorker) {
  try {
    if (byWorker) passSeam(ServingSeam::WorkerClaimed, this);
    // Only the side holding the claim removes pieces, and adding to a deque moves none, so the
    // views stay valid after the lock is let go.
    std::lock_guard lock(mutex_);
    std::size_t skip = offset_;
    for (std::size_t a = 0, p = nextPiece_; a < pieces_.size() && vectors.size() < IOV_MAX; ++a, p = 0) {
      const std::vector<std::string_view>& pieces = pieces_[a].pieces();
      for (; p < pieces.size() && vectors.size() < IOV_MAX; ++p, skip = 0)
        vectors.push_back({const_cast<char*>(pieces[p].data()) + skip, pieces[p].size() - skip});
    }
  } catch (...) {
    std::lock_guard lock(mutex_);
    releaseClaimLocked();  // else the loop would wait for it for ever before closing the socket
    throw;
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
  const bool sentOrFull = n >= 0 || sendError == EAGAIN || sendError == EWOULDBLOCK;
  const std::size_t queued = sentOrFull ? seenQueued(this, queuedOn(fd)) : 0;
  std::lock_guard lock(mutex_);
  releaseClaimLocked();
  auto written = static_cast<std::size_t>(std::max<ssize_t>(n, 0));
  sent_ += written;
  unsent_ -= written;
  unreadTotal_ -= written;
  if (sentOrFull) countQueuedLocked(queued);
  if (n <= 0) {
    errno = sendError;
    return n < 0 ? -1 : 0;
  }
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

void AnswerQueue::countQueuedLocked(std::size_t queued) {
  // The client has taken bytes since the last look, or holds its first ones now.
  const std::size_t taken = sent_ - std::min(queued, sent_);
  if (taken > taken_ || (queued_ == 0 && queued > 0)) heldSince_ = servingNow();
  taken_ = taken;
  if (queued >= queued_)
    unreadTotal_ += queued - queued_;
  else
    unreadTotal_ -= queued_ - queued;
  queued_ = queued;
}

AnswerQueue::Progress AnswerQueue::progress() const {
  std::lock_guard lock(mutex_);
  return {.done = finished_ && unsent_ == 0 && !sending_, .parked = static_cast<bool>(parked_), .queued = queued_};
}

std::size_t AnswerQueue::unsent() const {
  std::lock_guard lock(mutex_);
  return unsent_;
}

std::size_t AnswerQueue::unread() const {
  std::lock_guard lock(mutex_);
  return unsent_ + queued_;
}

AnswerQueue::Held AnswerQueue::held() {
  std::lock_guard lock(mutex_);
  // The system tells of a client's reading with no event to say so: a client judged on the last
  // look may have read much since.
  if (lentSocket_ >= 0 && !sending_) countQueuedLocked(seenQueued(this, queuedOn(lentSocket_)));
  if (queued_ == 0) return {0, heldSince_};
  return {unsent_ + queued_, heldSince_};
}

std::size_t AnswerQueue::sent() const {
  std::lock_guard lock(mutex_);
  return sent_;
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
  if (unsent_ + queued_ > room) return {};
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
  discardLocked();
}

void AnswerQueue::discardLocked() {
  unreadTotal_ -= unsent_;
  unsent_ = 0;
  pieces_.clear();
  nextPiece_ = 0;
  offset_ = 0;
}

}  // namespace corvane::app::server
