#include "app/server/connection_admission.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "services/io/io_error.h"

namespace corvane::app::server {

namespace {

constexpr std::chrono::milliseconds kFirstBackOff{10};
constexpr std::chrono::milliseconds kLongestBackOff{1000};
// A loop that accepted for as long as clients kept coming would close none of the connections it
// has answered meanwhile: while other loops serve, those fill the room for connections.
constexpr int kAcceptsPerTurn = 16;
// How soon a loop holding a newcomer back looks again for room: connections being answered end
// soon, or come to wait on their clients, and then one of them can make room.
constexpr std::chrono::milliseconds kRoomRecheck{5};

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

ConnectionAdmission::ConnectionAdmission(const ServingLimits& limits, ServingBudget& budget, LoopWaker& waker,
                                         Listening listening, ConnectionControl& connections,
                                         const ClientWaits& waits, HandOn& handOn)
    : limits_(limits),
      budget_(budget),
      waker_(waker),
      listening_(listening),
      connections_(connections),
      waits_(waits),
      handOn_(handOn),
      acceptBackOff_(kFirstBackOff) {}

void ConnectionAdmission::watchListener(bool on) { listenerWatched_ = handOn_.watchListener(on); }

void ConnectionAdmission::retryAcceptIfDue() {
  if (listenerWatched_ || Clock::now() < acceptAgainAt_) return;
  if (heldBack_) {
    if (!makeRoomForOneMore()) {
      acceptAgainAt_ = Clock::now() + kRoomRecheck;
      return;
    }
    Newcomer newcomer = std::move(*heldBack_);
    heldBack_.reset();
    admit(std::move(newcomer));
  }
  watchListener(true);
}

void ConnectionAdmission::acceptWaiting() {
  for (int taken = 0; taken < kAcceptsPerTurn; ++taken) {
    int fd = ::accept4(listening_.listener.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
      int error = errno;
      if (error == EAGAIN || error == EWOULDBLOCK) return;
      switch (classifyAcceptFailure(error)) {
        case AcceptFailure::Retry: continue;
        case AcceptFailure::RetryLater: {
          listening_.acceptNotice.reached();
          watchListener(false);
          acceptAgainAt_ = Clock::now() + acceptBackOff_;
          acceptBackOff_ = std::min(acceptBackOff_ * 2, kLongestBackOff);
          return;
        }
        case AcceptFailure::Fatal: throw services::IoError(listening_.path, "accept", error);
      }
    }
    FileDescriptor accepted(fd);
    acceptBackOff_ = kFirstBackOff;
    const std::optional<int> process = peerOfSameUser(accepted.get());
    if (!process) continue;
    Newcomer newcomer{std::move(accepted), *process};
    if (!makeRoomForOneMore()) {
      holdBack(std::move(newcomer));
      return;
    }
    admit(std::move(newcomer));
  }
}

void ConnectionAdmission::admit(Newcomer newcomer) {
  auto connection = std::make_shared<Connection>(std::move(newcomer.socket), budget_.unread());
  Connection& added = *connection;
  added.process = newcomer.process;
  added.since = Clock::now();
  added.unstartedEntry = unstarted_.insert(unstarted_.end(), &added);
  added.idleTicket = budget_.addIdle(waker_, added.since);
  handOn_.admitted(std::move(connection));
}

void ConnectionAdmission::holdBack(Newcomer newcomer) {
  heldBack_ = std::move(newcomer);
  watchListener(false);  // the others wait in the listener's queue meanwhile
  acceptAgainAt_ = Clock::now() + kRoomRecheck;
}

bool ConnectionAdmission::makeRoomForOneMore() {
  if (budget_.openConnection()) return true;
  listening_.connectionNotice.reached();
  // The newcomer is counted before the one claimed closes, so that no newcomer of another loop
  // takes the room meanwhile and the claim is spent for nothing.
  const ServingBudget::Claim claim = budget_.claimLongestWaiting();
  if (claim.loop != nullptr && claim.idle) {
    budget_.openInPlaceOfClaimed();
    if (claim.loop == &waker_)
      closeClaimedIdle();
    else
      claim.loop->wake(LoopWaker::kCloseOldestIdle);  // that loop closes it soon
  } else if (claim.loop != nullptr) {
    budget_.openInPlaceOfClaimed();
    if (claim.loop == &waker_)
      closeClaimedWaiting(Clock::now());
    else
      budget_.askToClose(*claim.loop);
  } else {
    return false;  // every one is being answered: the newcomer waits until one ends
  }
  return true;
}

// Closes the connections that have sent nothing that were claimed for new ones: the oldest of
// this loop, since the oldest of all are claimed first. One whose request has come meanwhile,
// not yet read, is no idle client: it is read and answered, and the newcomer stands beyond the
// bound until a connection ends.
void ConnectionAdmission::closeClaimedIdle() {
  for (auto entry = unstarted_.begin(); entry != unstarted_.end() && budget_.claimed((*entry)->idleTicket);) {
    Connection& claimed = **entry++;  // closing it takes it out of the list
    if (bytesWaitingToBeRead(claimed.socket.get()) == 0) connections_.close(claimed);
  }
}

// Closes the connection waiting longest for a claim made at `askedAt`, if it is older, and gives
// back what the claim took from the loop's spare count.
void ConnectionAdmission::closeClaimedWaiting(Clock::time_point askedAt) {
  Connection* oldest = waits_.longestWaiting();
  if (oldest != nullptr && oldest->since <= askedAt) connections_.close(*oldest);
  ++waker_.spareWaiting;
}

void ConnectionAdmission::closeAsked() {
  closeClaimedIdle();
  const std::size_t asked = waker_.closesAsked.exchange(0);
  const Clock::time_point askedAt{Clock::duration(waker_.closeAskedAt.load(std::memory_order_relaxed))};
  for (std::size_t i = 0; i < asked; ++i) closeClaimedWaiting(askedAt);
}

void ConnectionAdmission::removeUnstarted(Connection& connection) {
  unstarted_.erase(connection.unstartedEntry);
  budget_.removeIdle(connection.idleTicket);
}

void ConnectionAdmission::closeIdleUnstarted(Clock::time_point now) {
  while (!unstarted_.empty() && now - unstarted_.front()->since >= limits_.idleLimit) connections_.close(*unstarted_.front());
}

std::optional<Connection::Clock::time_point> ConnectionAdmission::deadline() const {
  std::optional<Clock::time_point> next;
  if (!unstarted_.empty()) next = unstarted_.front()->since + limits_.idleLimit;
  if (!listenerWatched_ && (!next || acceptAgainAt_ < *next)) next = acceptAgainAt_;
  return next;
}

}  // namespace corvane::app::server
