#include "app/server/answer_sending.h"

#include <sys/epoll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <functional>

#include "app/server/thread_guard.h"
#include "services/io/io_error.h"

namespace corvane::app::server {

namespace {

// How soon work parked until unread answers drain looks again, should no other loop wake it.
constexpr std::chrono::milliseconds kParkedRecheck{10};
// What an answering connection watches for while the client has bytes to read: each time it reads
// some once there is room to send again, rather than all the while there is.
constexpr std::uint32_t kClientReads = EPOLLOUT | EPOLLET;

}  // namespace

AnswerSending::AnswerSending(const ServingLimits& limits, ServingBudget& budget, LoopWaker& waker,
                             LimitNotice& unreadNotice, ConnectionControl& connections, ClientWaits& waits,
                             HandOn& handOn)
    : limits_(limits),
      budget_(budget),
      waker_(waker),
      unreadNotice_(unreadNotice),
      connections_(connections),
      waits_(waits),
      handOn_(handOn) {}

void AnswerSending::onEvent(Connection& connection, std::uint32_t events) {
  if (connection.draining && (events & EPOLLERR) != 0) {
    connections_.close(connection);  // the client went without reading the rest: its receiving queue is gone with it
  } else if ((events & EPOLLOUT) != 0 || connection.watched != 0 || connection.answers.unsent() > 0) {
    flush(connection);
  } else if ((events & (EPOLLHUP | EPOLLERR)) != 0 && connection.registered) {
    // Nothing to send yet: stop hearing of the hang-up until there is; the send will fail then.
    connections_.forget(connection);
  }
}

void AnswerSending::flush(Connection& connection) {
  if (connection.phase != Connection::Phase::Answering) return;
  if (connection.answers.failed()) connection.answers.discard();
  while (true) {
    ssize_t sent = connection.answers.send(connection.socket.get());
    if (sent > 0) {
      connection.pace.moved(static_cast<std::size_t>(sent));
      if (connection.waiting) waits_.startWaiting(connection);
      continue;
    }
    if (sent == 0) break;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (enlargeSendBuffer(connection)) continue;
      connections_.watch(connection, kClientReads);
      if (!connection.waiting) waits_.startWaiting(connection);
      waits_.startPacing(connection);
      resumeParked(&connection);
      return;
    }
    reportFailure(services::IoError(kConnectionName, "send", errno).what());
    connections_.close(connection);
    return;
  }
  // Nothing is left unsent, or a worker is sending it and tells the loop of what it leaves.
  const AnswerQueue::Progress progress = connection.answers.progress();
  if (progress.done) {
    handOn_.workDone(connection);
    if (progress.queued == 0 || connection.refused) {
      connections_.close(connection);
      return;
    }
    // All of it is sent but not all read: it stays counted until the client has read it, or until
    // it has taken nothing for the idle limit.
    if (!connection.draining) ::shutdown(connection.socket.get(), SHUT_WR);
    connection.draining = true;
  }
  if (progress.queued > 0 && (progress.done || progress.parked)) {
    // The server waits for the client to read what it holds. What it reads is paced like a send,
    // so that a client taking a large answer a byte at a time does not keep its room.
    const bool read = progress.queued < connection.drainQueued;
    if (read) connection.pace.moved(connection.drainQueued - progress.queued);
    connection.drainQueued = progress.queued;
    connections_.watch(connection, kClientReads);
    if (read || !connection.waiting) waits_.startWaiting(connection);
    waits_.startPacing(connection);
    if (progress.done) return;
  } else {
    waits_.stopPacing(connection);
    waits_.stopWaiting(connection);
    if (connection.registered) connections_.watch(connection, 0);
  }
  resumeParked(&connection);
}

// What a client has not read stays in the system for as long as its socket is open, even once the
// server has closed its end, and no longer counts as unread then: a connection starts with its
// share of the unread bound as its send buffer (if the system's default is larger), so that what
// clients that never read leave behind stays within it. A client that reads gets more.
std::size_t AnswerSending::startSendBuffer(int fd) const {
  int size = 0;
  socklen_t length = sizeof(int);
  if (::getsockopt(fd, SOL_SOCKET, SO_SNDBUF, &size, &length) != 0) return 0;
  // The system doubles the size asked for, for its own bookkeeping.
  const std::size_t share = limits_.unreadTotal / std::max<std::size_t>(limits_.maxConnections, 1) / 2;
  if (share >= static_cast<std::size_t>(size)) return static_cast<std::size_t>(size);
  const int wanted = static_cast<int>(share);
  if (::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &wanted, sizeof(wanted)) != 0 ||
      ::getsockopt(fd, SOL_SOCKET, SO_SNDBUF, &size, &length) != 0)
    return 0;
  return static_cast<std::size_t>(size);
}

bool AnswerSending::enlargeSendBuffer(Connection& connection) {
  // The system doubles the size asked for, for its own bookkeeping.
  const std::size_t most = 2 * limits_.largeSendBuffer;
  // Only a client that has read some of its answer (more was sent than the buffer it started
  // with holds) is given more than its share.
  if (connection.largeSendBuffer != 0 || connection.answers.sent() <= connection.sendBuffer) return false;
  if (!budget_.takeSendBufferRoom(most)) return false;
  const int fd = connection.socket.get();
  int before = 0;
  int after = 0;
  socklen_t length = sizeof(int);
  const int wanted = static_cast<int>(limits_.largeSendBuffer);
  if (::getsockopt(fd, SOL_SOCKET, SO_SNDBUF, &before, &length) != 0 || most <= static_cast<std::size_t>(before) ||
      ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &wanted, sizeof(wanted)) != 0 ||
      ::getsockopt(fd, SOL_SOCKET, SO_SNDBUF, &after, &length) != 0 || after <= before) {
    budget_.giveSendBufferRoom(most);  // the system allows no larger buffer
    return false;
  }
  connection.largeSendBuffer = std::min(most, static_cast<std::size_t>(after - before));
  budget_.giveSendBufferRoom(most - connection.largeSendBuffer);
  return true;
}

void AnswerSending::resumeParked(Connection* connection) {
  if (budget_.unreadFull()) {
    unreadNotice_.reached();
    budget_.wantUnreadRoom(connection);
    if (connection != nullptr && std::find(parkedForUnread_.begin(), parkedForUnread_.end(), connection) ==
                                     parkedForUnread_.end())
      parkedForUnread_.push_back(connection);
    waker_.parkedForUnread.store(!parkedForUnread_.empty(), std::memory_order_relaxed);
    return;
  }
  if (connection != nullptr)
    if (std::function<void()> parked = connection->answers.takeParked(limits_.unreadPerConnection))
      handOn_.workResumes(*connection, std::move(parked));
  // Work parked while all answers together were too many may go on now, here and in other loops.
  std::vector<Connection*> others;
  others.swap(parkedForUnread_);
  waker_.parkedForUnread.store(false, std::memory_order_relaxed);
  for (Connection* other : others)
    if (other != connection && other->phase == Connection::Phase::Answering)
      if (std::function<void()> parked = other->answers.takeParked(limits_.unreadPerConnection))
        handOn_.workResumes(*other, std::move(parked));
  budget_.unreadDrained(waker_);
}

void AnswerSending::resumeParkedIfAny() {
  if (!parkedForUnread_.empty()) resumeParked(nullptr);
}

void AnswerSending::forgetParked(Connection& connection) { std::erase(parkedForUnread_, &connection); }

std::optional<Connection::Clock::time_point> AnswerSending::deadline() const {
  if (parkedForUnread_.empty()) return std::nullopt;
  return Clock::now() + kParkedRecheck;
}

}  // namespace corvane::app::server
