#include "app/server/connection_admission.h"

#include <sys/epoll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "app/server/event_loop.h"
#include "services/io/io_error.h"

namespace corvane::app::server {

namespace {

constexpr std::chrono::milliseconds kFirstBackOff{10};
constexpr std::chrono::milliseconds kLongestBackOff{1000};

// Whether accept may succeed again later, and whether only after a pause.
enum class AcceptFailure { Retry, RetryLater, Fatal };

AcceptFailure classifyAcceptFailure(int error) {
  switch (error) {
    case EINTR:
    case ECONNABORTED:
    case EPROTO:
    case EAGAIN: return AcceptFailure::Retry;
    case EMFILE:
    case ENFILE:
    case ENOBUFS:
    case ENOMEM: return AcceptFailure::RetryLater;
    default: return AcceptFailure::Fatal;
  }
}

}  // namespace

ConnectionAdmission::ConnectionAdmission(EventLoop& loop)
    : loop_(loop), limits_(loop.limits_), budget_(loop.budget_), acceptBackOff_(kFirstBackOff) {}

void ConnectionAdmission::watchListener(bool on) {
  const int epoll = loop_.epoll_.get();
  const int listener = loop_.shared_.listener.get();
  // Every loop watches the listener, and a new connection wakes only one that waits: an exclusive
  // watch can only be added and removed, not changed.
  if (on) {
    epoll_event listening{EPOLLIN | EPOLLEXCLUSIVE, {.ptr = EventLoop::kListenerTag}};
    listenerWatched_ = ::epoll_ctl(epoll, EPOLL_CTL_ADD, listener, &listening) == 0;
    if (!listenerWatched_ && errno == EINVAL) {  // a system without exclusive wake-ups wakes every loop
      listening.events = EPOLLIN;
      listenerWatched_ = ::epoll_ctl(epoll, EPOLL_CTL_ADD, listener, &listening) == 0;
    }
  } else {
    ::epoll_ctl(epoll, EPOLL_CTL_DEL, listener, nullptr);
    listenerWatched_ = false;
  }
}

void ConnectionAdmission::retryAcceptIfDue() {
  if (!listenerWatched_ && Clock::now() >= acceptAgainAt_) watchListener(true);
}

void ConnectionAdmission::acceptAll() {
  while (true) {
    int fd = ::accept4(loop_.shared_.listener.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
      int error = errno;
      if (error == EAGAIN || error == EWOULDBLOCK) return;
      switch (classifyAcceptFailure(error)) {
        case AcceptFailure::Retry: continue;
        case AcceptFailure::RetryLater: {
          loop_.shared_.acceptNotice.reached();
          watchListener(false);
          acceptAgainAt_ = Clock::now() + acceptBackOff_;
          acceptBackOff_ = std::min(acceptBackOff_ * 2, kLongestBackOff);
          return;
        }
        case AcceptFailure::Fatal: throw services::IoError(loop_.shared_.path, "accept", error);
      }
    }
    FileDescriptor accepted(fd);
    acceptBackOff_ = kFirstBackOff;
    const std::optional<int> process = peerOfSameUser(accepted.get());
    if (!process || !makeRoomForOneMore()) continue;
    auto connection = std::make_shared<Connection>(std::move(accepted), budget_.unread());
    Connection& added = *connection;
    added.process = *process;
    added.sendBuffer = loop_.sending_.startSendBuffer(added.socket.get());
    loop_.connections_.emplace(&added, std::move(connection));
    loop_.watch(added, EPOLLIN);
    added.since = Clock::now();
    added.unstartedEntry = unstarted_.insert(unstarted_.end(), &added);
    added.idleTicket = budget_.addIdle(loop_.waker_, added.since);
    loop_.reading_.read(added);  // a client sends its request at once: it is often there already
  }
}

bool ConnectionAdmission::makeRoomForOneMore() {
  if (budget_.openConnection()) return true;
  loop_.shared_.connectionNotice.reached();
  // The newcomer is counted before the one claimed closes, so that no newcomer of another loop
  // takes the room meanwhile and the claim is spent for nothing.
  const ServingBudget::Claim claim = budget_.claimLongestWaiting();
  if (claim.loop != nullptr && claim.idle) {
    budget_.openInPlaceOfClaimed();
    if (claim.loop == &loop_.waker_)
      closeClaimedIdle();
    else
      claim.loop->wake(LoopWaker::kCloseOldestIdle);  // that loop closes it soon
  } else if (claim.loop != nullptr) {
    budget_.openInPlaceOfClaimed();
    if (claim.loop == &loop_.waker_)
      closeClaimedWaiting(Clock::now());
    else
      budget_.askToClose(*claim.loop);
  } else {
    return false;  // every one is being answered: the newcomer goes
  }
  return true;
}

// Closes the connections that have sent nothing that were claimed for new ones: the oldest of
// this loop, since the oldest of all are claimed first.
void ConnectionAdmission::closeClaimedIdle() {
  while (!unstarted_.empty() && budget_.claimed(unstarted_.front()->idleTicket)) loop_.close(*unstarted_.front());
}

// Closes the connection waiting longest for a claim made at `askedAt`, if it is older, and gives
// back what the claim took from the loop's spare count.
void ConnectionAdmission::closeClaimedWaiting(Clock::time_point askedAt) {
  Connection* oldest = loop_.eviction_.longestWaiting();
  if (oldest != nullptr && oldest->since <= askedAt) loop_.close(*oldest);
  ++loop_.waker_.spareWaiting;
}

void ConnectionAdmission::closeAsked() {
  closeClaimedIdle();
  LoopWaker& waker = loop_.waker_;
  const std::size_t asked = waker.closesAsked.exchange(0);
  const Clock::time_point askedAt{Clock::duration(waker.closeAskedAt.load(std::memory_order_relaxed))};
  for (std::size_t i = 0; i < asked; ++i) closeClaimedWaiting(askedAt);
}

void ConnectionAdmission::removeUnstarted(Connection& connection) {
  unstarted_.erase(connection.unstartedEntry);
  budget_.removeIdle(connection.idleTicket);
}

void ConnectionAdmission::closeIdleUnstarted(Clock::time_point now) {
  while (!unstarted_.empty() && now - unstarted_.front()->since >= limits_.idleLimit) loop_.close(*unstarted_.front());
}

std::optional<Connection::Clock::time_point> ConnectionAdmission::deadline() const {
  std::optional<Clock::time_point> next;
  if (!unstarted_.empty()) next = unstarted_.front()->since + limits_.idleLimit;
  if (!listenerWatched_ && (!next || acceptAgainAt_ < *next)) next = acceptAgainAt_;
  return next;
}

}  // namespace corvane::app::server
