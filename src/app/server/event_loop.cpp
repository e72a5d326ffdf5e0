/*
 * Runs one epoll loop: run() waits, passes each event to the listener's, the waker's or a
 * connection's handler, then does the work whose time has come and lets go of what closed. A
 * connection enters by admitted(), is read until requestWhole() hands it to the workers, and is
 * looked at again when they wake the loop with kAnswers. The policies act on connections through
 * watch(), forget(), close(), share() and find(), which keep the map and the epoll registration in
 * step.
 */
#include "app/server/event_loop.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include "app/server/closing_report.h"
#include "services/io/io_error.h"

namespace corvane::app::server {

namespace {

constexpr int kEventsPerTurn = 256;

void takeEarliest(std::optional<Connection::Clock::time_point>& next,
                  const std::optional<Connection::Clock::time_point>& candidate) {
  if (candidate && (!next || *candidate < *next)) next = candidate;
}

}  // namespace

ServingShared::ServingShared(const FileDescriptor& listener, std::string path,
                             std::shared_ptr<const std::vector<MethodRegistration>> table, const ServingLimits& limits)
    : listener(listener),
      path(std::move(path)),
      table(std::move(table)),
      limits(limits),
      budget(limits),
      connectionNotice("socket server: " + std::to_string(limits.maxConnections) +
                       " connections open, the most it keeps: the one waiting longest on its client is closed for each new one, "
                       "which waits while every one is being answered"),
      workNotice("socket server: " + mibText(limits.workBytes) +
                 " of requests in work, the most it takes: large requests wait for room"),
      readingNotice("socket server: " + mibText(limits.readingBytes) +
                    " of requests being read, the most it holds: large requests wait for room"),
      unreadNotice("socket server: " + mibText(limits.unreadTotal) +
                   " of answers unread, the most it holds: batches wait for their clients to read"),
      acceptNotice("socket server: cannot accept connections for now (too many open files or too little memory); "
                   "retrying"),
      giveBack(limits.giveBackStep) {}

// shared.workers starts out null and is dereferenced here, so it must be set before a loop is
// made. The policies are handed this object while it is still being built, and eviction_ is
// declared ahead of those that take it.
EventLoop::EventLoop(ServingShared& shared)
    : shared_(shared),
      limits_(shared.limits),
      budget_(shared.budget),
      epoll_(::epoll_create1(EPOLL_CLOEXEC)),
      waker_(shared.path),
      eviction_(limits_, budget_, waker_, *this, *this),
      admission_(limits_, budget_, waker_, {shared.listener, shared.path, shared.acceptNotice, shared.connectionNotice},
                 *this, eviction_, *this),
      reading_(limits_, budget_, waker_, {shared.readingNotice, shared.workNotice}, *this, eviction_, *this),
      sending_(limits_, budget_, waker_, shared.unreadNotice, *this, eviction_, *this),
      handOff_(limits_, budget_, waker_, *shared.table, *shared.workers, *this, *this) {
  if (!epoll_.valid()) throw services::IoError(shared_.path, "epoll_create", errno);
  epoll_event waking{EPOLLIN, {.ptr = &waker_}};
  if (::epoll_ctl(epoll_.get(), EPOLL_CTL_ADD, waker_.fd(), &waking) != 0)
    throw services::IoError(shared_.path, "epoll_ctl", errno);
  admission_.watchListener(true);
  if (!admission_.listenerWatched()) throw services::IoError(shared_.path, "epoll_ctl", errno);
}

EventLoop::~EventLoop() { dropParkedWork(); }

void EventLoop::dropParkedWork() {
  for (auto& [raw, connection] : connections_) connection->answers.dropParked();
}

void EventLoop::run() {
  epoll_event events[kEventsPerTurn];
  while (!stopping_) {
    int count = ::epoll_wait(epoll_.get(), events, kEventsPerTurn, nextTimeout());
    if (count < 0) {
      if (errno == EINTR) continue;
      throw services::IoError(shared_.path, "epoll_wait", errno);
    }
    for (int i = 0; i < count; ++i) {
      void* tag = events[i].data.ptr;
      if (tag == kListenerTag) {
        admission_.acceptWaiting();
      } else if (tag == &waker_) {
        onNews(waker_.take());
      } else {
        auto* connection = static_cast<Connection*>(tag);
        // An earlier event of this batch may have closed the connection; closedThisTurn_ still
        // holds its memory, so the phase can be read.
        if (connection->phase != Connection::Phase::Closed) onConnectionEvent(*connection, events[i].events);
      }
    }
    // This part also runs when the wait timed out with no event, which is how the deadlines behind
    // nextTimeout() come to be served.
    const Clock::time_point now = Clock::now();
    admission_.closeIdleUnstarted(now);
    eviction_.closeIdle(now);
    eviction_.closeTooSlow();
    reading_.seekRoomIfDue();
    sending_.resumeParkedIfAny();
    admission_.retryAcceptIfDue();
    if (!closedThisTurn_.empty()) {
      // The connections go first, so that memory whose last owner this was is free before the
      // allocator is asked to give it back.
      closedThisTurn_.clear();
      shared_.giveBack.giveBackIfDue(budget_.openConnections() == 0);
    }
  }
}

// The bits are independent and one take may carry several: kAnswers and kGiveWay together are 33,
// and both handlers run. A stop only sets the flag, so the turn is finished before run() ends.
void EventLoop::onNews(unsigned news) {
  if ((news & LoopWaker::kStop) != 0) stopping_ = true;
  if ((news & LoopWaker::kAnswers) != 0) handOff_.onAnswers();
  if ((news & LoopWaker::kRoomForLarge) != 0) reading_.resumePaused();
  if ((news & LoopWaker::kUnreadDrained) != 0) sending_.resumeParked(nullptr);
  if ((news & LoopWaker::kCloseOldestIdle) != 0) admission_.closeAsked();
  if ((news & LoopWaker::kGiveWay) != 0) eviction_.closeGivingWay();
}

int EventLoop::nextTimeout() const {
  std::optional<Clock::time_point> next;
  takeEarliest(next, eviction_.deadline());
  takeEarliest(next, admission_.deadline());
  takeEarliest(next, sending_.deadline());
  takeEarliest(next, reading_.deadline());
  if (!next) return -1;
  // Rounded up: with 0.4 ms left the wait is 1 ms, where rounding down would give 0 and spin until
  // the deadline. A deadline already past is clamped to 0; one 90 seconds away waits 60 and is
  // then worked out again.
  auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now()).count();
  return static_cast<int>(std::clamp<decltype(wait)>(wait, 0, 60'000));
}

void EventLoop::onConnectionEvent(Connection& connection, std::uint32_t events) {
  if (connection.phase == Connection::Phase::Reading)
    reading_.onEvent(connection, events);
  else
    sending_.onEvent(connection, events);
}

// Returns whether the listener is watched afterwards, so false after switching it off is no
// failure.
bool EventLoop::watchListener(bool on) {
  const int listener = shared_.listener.get();
  // Every loop watches the listener, and a new connection wakes only one that waits: an exclusive
  // watch can only be added and removed, not changed.
  if (!on) {
    ::epoll_ctl(epoll_.get(), EPOLL_CTL_DEL, listener, nullptr);
    return false;
  }
  epoll_event listening{EPOLLIN | EPOLLEXCLUSIVE, {.ptr = kListenerTag}};
  if (::epoll_ctl(epoll_.get(), EPOLL_CTL_ADD, listener, &listening) == 0) return true;
  if (errno != EINVAL) return false;
  listening.events = EPOLLIN;  // a system without exclusive wake-ups wakes every loop
  return ::epoll_ctl(epoll_.get(), EPOLL_CTL_ADD, listener, &listening) == 0;
}

void EventLoop::admitted(ConnectionPtr connection) {
  Connection& added = *connection;
  added.sendBuffer = sending_.startSendBuffer(added.socket.get());
  // The map must hold the connection before reading begins, since share() and close() look it up
  // there and expect to find it. The reference stays good because only the pointer moves.
  connections_.emplace(&added, std::move(connection));
  reading_.begin(added);
}

void EventLoop::requestBegun(Connection& connection) { admission_.removeUnstarted(connection); }

void EventLoop::requestWhole(Connection& connection) { handOff_.startWork(connection); }

void EventLoop::answerNews(Connection& connection) { sending_.flush(connection); }

void EventLoop::workDone(Connection& connection) { handOff_.releaseWork(connection); }

void EventLoop::workResumes(Connection& connection, std::function<void()> job) {
  handOff_.submit(share(connection), std::move(job));
}

void EventLoop::lookAgain(Connection& connection) { sending_.flush(connection); }

// Throws std::out_of_range once close() has taken the connection out of the map.
ConnectionPtr EventLoop::share(Connection& connection) { return connections_.at(&connection); }

Connection* EventLoop::find(const void* holder) {
  auto found = connections_.find(holder);
  return found == connections_.end() ? nullptr : found->second.get();
}

void EventLoop::forget(Connection& connection) {
  if (!connection.registered) return;
  ::epoll_ctl(epoll_.get(), EPOLL_CTL_DEL, connection.socket.get(), nullptr);
  connection.registered = false;
  connection.watched = 0;
}

// The recorded state changes only when epoll took the change, so after a failure the same call
// tries again and is not taken as done.
void EventLoop::watch(Connection& connection, std::uint32_t events) {
  if (connection.registered && connection.watched == events) return;
  epoll_event event{events, {.ptr = &connection}};
  int operation = connection.registered ? EPOLL_CTL_MOD : EPOLL_CTL_ADD;
  if (::epoll_ctl(epoll_.get(), operation, connection.socket.get(), &event) == 0) {
    connection.registered = true;
    connection.watched = events;
  }
}

// A second close does nothing, so no budget is released twice. What is released depends on the
// phase, which is therefore set to Closed only after both branches: a connection still reading
// gives back its counted bytes, a later one its unread ticket and, unless work is still running
// for it, its work.
void EventLoop::close(Connection& connection) {
  if (connection.phase == Connection::Phase::Closed) return;
  // What it held goes with it: its request's bytes, and its answer's, read or not.
  shared_.giveBack.freed(connection.counted + connection.answers.sent() + connection.answers.unsent());
  eviction_.stopWaiting(connection);
  eviction_.stopPacing(connection);
  if (connection.phase == Connection::Phase::Reading) {
    if (!connection.started) admission_.removeUnstarted(connection);
    reading_.leaveLargeQueue(connection);
    budget_.releaseReading(connection.counted);
    connection.counted = 0;
  } else {
    connection.abandoned = true;
    connection.answers.withdrawSocket();  // before its pieces go and the socket closes
    if (connection.answering) budget_.releaseUnread(connection.unreadTicket);
    connection.answering = false;
    // Parked work would never go on; work still running releases its bytes when it ends.
    if (connection.answers.dropParked() || connection.answers.finished()) handOff_.releaseWork(connection);
    connection.answers.discard();
    sending_.forgetParked(connection);
  }
  connection.phase = Connection::Phase::Closed;
  budget_.giveSendBufferRoom(connection.largeSendBuffer);
  connection.largeSendBuffer = 0;
  budget_.closeConnection();
  connection.socket = FileDescriptor();  // closing it also takes it out of epoll
  auto found = connections_.find(&connection);
  // Moved and not destroyed, because the caller's reference and later events of this turn may
  // still point at it.
  closedThisTurn_.push_back(std::move(found->second));
  connections_.erase(found);
}

}  // namespace corvane::app::server
