#include "app/server/event_loop.h"

#include <malloc.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <system_error>

#include "app/server/request_answer.h"
#include "app/server/serving_seam.h"
#include "app/server/thread_guard.h"
#include "services/io/io_error.h"

namespace corvane::app::server {

namespace {

constexpr std::chrono::milliseconds kFirstBackOff{10};
constexpr std::chrono::milliseconds kLongestBackOff{1000};
// How soon work parked until unread answers drain looks again, should no other loop wake it.
constexpr std::chrono::milliseconds kParkedRecheck{10};
constexpr int kEventsPerTurn = 256;
// Chunks read from one connection before the others get their turn.
constexpr int kChunksPerTurn = 8;
// What an answering connection watches for while the client has bytes to read: each time it reads
// some once there is room to send again, rather than all the while there is.
constexpr std::uint32_t kClientReads = EPOLLOUT | EPOLLET;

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

void* const kListenerTag = nullptr;

std::string mib(std::size_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }
std::string kib(std::size_t bytes) { return std::to_string(bytes >> 10) + " KiB"; }
std::string amount(std::size_t bytes) {
  if (bytes >= std::size_t{1} << 20) return mib(bytes);
  if (bytes >= std::size_t{1} << 10) return kib(bytes);
  return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

// One line for each connection the server ends for the sake of the others, naming its client.
void reportClosed(const Connection& connection, const std::string& why) {
  reportFailure("socket server: closed the connection of process " + std::to_string(connection.process) + ": " +
                why);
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
                       " connections open, the most it keeps: the one waiting longest on its client is closed for each new one"),
      workNotice("socket server: " + mib(limits.workBytes) +
                 " of requests in work, the most it takes: large requests wait for room"),
      readingNotice("socket server: " + mib(limits.readingBytes) +
                    " of requests being read, the most it holds: large requests wait for room"),
      unreadNotice("socket server: " + mib(limits.unreadTotal) +
                   " of answers unread, the most it holds: batches wait for their clients to read"),
      acceptNotice("socket server: cannot accept connections for now (too many open files or too little memory); "
                   "retrying"),
      giveBack(limits.giveBackStep) {}

// A request on its way through the workers: its text, then its value and the answering of it.
struct EventLoop::Work {
  std::shared_ptr<Connection> connection;
  jsonrpc::JsonValueScanner scanner;
  std::size_t requestBytes = 0;
  nlohmann::json value;
  std::optional<RequestAnswering> answering;
};

EventLoop::EventLoop(ServingShared& shared)
    : shared_(shared),
      limits_(shared.limits),
      budget_(shared.budget),
      epoll_(::epoll_create1(EPOLL_CLOEXEC)),
      waker_(shared.path),
      acceptBackOff_(kFirstBackOff) {
  if (!epoll_.valid()) throw services::IoError(shared_.path, "epoll_create", errno);
  epoll_event waking{EPOLLIN, {.ptr = &waker_}};
  if (::epoll_ctl(epoll_.get(), EPOLL_CTL_ADD, waker_.fd(), &waking) != 0)
    throw services::IoError(shared_.path, "epoll_ctl", errno);
  watchListener(true);
  if (!listenerWatched_) throw services::IoError(shared_.path, "epoll_ctl", errno);
}

EventLoop::~EventLoop() { dropParkedWork(); }

void EventLoop::dropParkedWork() {
  for (auto& [raw, connection] : connections_) connection->answers.dropParked();
}

void EventLoop::watchListener(bool on) {
  // Every loop watches the listener, and a new connection wakes only one that waits: an exclusive
  // watch can only be added and removed, not changed.
  if (on) {
    epoll_event listening{EPOLLIN | EPOLLEXCLUSIVE, {.ptr = kListenerTag}};
    listenerWatched_ = ::epoll_ctl(epoll_.get(), EPOLL_CTL_ADD, shared_.listener.get(), &listening) == 0;
    if (!listenerWatched_ && errno == EINVAL) {  // a system without exclusive wake-ups wakes every loop
      listening.events = EPOLLIN;
      listenerWatched_ = ::epoll_ctl(epoll_.get(), EPOLL_CTL_ADD, shared_.listener.get(), &listening) == 0;
    }
  } else {
    ::epoll_ctl(epoll_.get(), EPOLL_CTL_DEL, shared_.listener.get(), nullptr);
    listenerWatched_ = false;
  }
}

void EventLoop::notify(ConnectionPtr connection) {
  {
    std::lock_guard lock(answersMutex_);
    answers_.push_back(std::move(connection));
  }
  waker_.wake(LoopWaker::kAnswers);
}

void EventLoop::submit(const ConnectionPtr& connection, std::function<void()> job, bool first) {
  // Run once at most: by a worker, or, should handing it over fail, never. A job may stay queued
  // with no worker to take it when the first cannot start.
  auto taken = std::make_shared<std::atomic<bool>>(false);
  try {
    passSeam(ServingSeam::Posting);
    shared_.workers->post(
        [taken, job = std::move(job)] {
          if (!taken->exchange(true)) runReportingFailures(job);
        },
        first);
  } catch (const std::exception& failure) {  // no thread for a worker, or no memory
    reportFailure(failure.what());
    if (taken->exchange(true)) return;  // a worker has it
    connection->answers.finish(true);
    notify(connection);
  }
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
        acceptAll();
      } else if (tag == &waker_) {
        onNews(waker_.take());
      } else {
        auto* connection = static_cast<Connection*>(tag);
        if (connection->phase != Connection::Phase::Closed) onConnectionEvent(*connection, events[i].events);
      }
    }
    closeIdle();
    closeTooSlow();
    if (!parkedForUnread_.empty()) resumeParked(nullptr);
    if (!listenerWatched_ && Clock::now() >= acceptAgainAt_) watchListener(true);
    if (!closedThisTurn_.empty()) {
      closedThisTurn_.clear();
      shared_.giveBack.giveBackIfDue(budget_.openConnections() == 0);
    }
  }
}

void EventLoop::onNews(unsigned news) {
  if ((news & LoopWaker::kStop) != 0) stopping_ = true;
  if ((news & LoopWaker::kAnswers) != 0) onAnswers();
  if ((news & LoopWaker::kRoomForLarge) != 0) resumePaused();
  if ((news & LoopWaker::kUnreadDrained) != 0) resumeParked(nullptr);
  if ((news & LoopWaker::kCloseOldestIdle) != 0) closeAsked();
  if ((news & LoopWaker::kGiveWay) != 0) closeGivingWay();
}

int EventLoop::nextTimeout() const {
  std::optional<Clock::time_point> next;
  if (!waitingOnClient_.empty()) next = waitingOnClient_.front()->since + limits_.idleLimit;
  if (!unstarted_.empty()) {
    Clock::time_point idleEnd = unstarted_.front()->since + limits_.idleLimit;
    if (!next || idleEnd < *next) next = idleEnd;
  }
  if (!pacing_.empty()) {
    Clock::time_point windowEnd = pacing_.front()->pace.windowEnd(limits_);
    if (!next || windowEnd < *next) next = windowEnd;
  }
  if (!listenerWatched_ && (!next || acceptAgainAt_ < *next)) next = acceptAgainAt_;
  if (!parkedForUnread_.empty()) {
    Clock::time_point recheck = Clock::now() + kParkedRecheck;
    if (!next || recheck < *next) next = recheck;
  }
  if (!next) return -1;
  auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now()).count();
  return static_cast<int>(std::clamp<decltype(wait)>(wait, 0, 60'000));
}

void EventLoop::acceptAll() {
  while (true) {
    int fd = ::accept4(shared_.listener.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
      int error = errno;
      if (error == EAGAIN || error == EWOULDBLOCK) return;
      switch (classifyAcceptFailure(error)) {
        case AcceptFailure::Retry: continue;
        case AcceptFailure::RetryLater: {
          shared_.acceptNotice.reached();
          watchListener(false);
          acceptAgainAt_ = Clock::now() + acceptBackOff_;
          acceptBackOff_ = std::min(acceptBackOff_ * 2, kLongestBackOff);
          return;
        }
        case AcceptFailure::Fatal: throw services::IoError(shared_.path, "accept", error);
      }
    }
    FileDescriptor accepted(fd);
    acceptBackOff_ = kFirstBackOff;
    const std::optional<int> process = peerOfSameUser(accepted.get());
    if (!process || !makeRoomForOneMore()) continue;
    auto connection = std::make_shared<Connection>(std::move(accepted), budget_.unread());
    Connection& added = *connection;
    added.process = *process;
    added.sendBuffer = startSendBuffer(added.socket.get());
    connections_.emplace(&added, std::move(connection));
    watch(added, EPOLLIN);
    added.since = Clock::now();
    added.unstartedEntry = unstarted_.insert(unstarted_.end(), &added);
    added.idleTicket = budget_.addIdle(waker_, added.since);
    readRequest(added);  // a client sends its request at once: it is often there already
  }
}

bool EventLoop::makeRoomForOneMore() {
  if (budget_.openConnection()) return true;
  shared_.connectionNotice.reached();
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
    return false;  // every one is being answered: the newcomer goes
  }
  return true;
}

// Closes the connections that have sent nothing that were claimed for new ones: the oldest of
// this loop, since the oldest of all are claimed first.
void EventLoop::closeClaimedIdle() {
  while (!unstarted_.empty() && budget_.claimed(unstarted_.front()->idleTicket)) close(*unstarted_.front());
}

// Closes the connection waiting longest for a claim made at `askedAt`, if it is older, and gives
// back what the claim took from the loop's spare count.
void EventLoop::closeClaimedWaiting(Clock::time_point askedAt) {
  Connection* oldest = waitingOnClient_.empty() ? nullptr : waitingOnClient_.front();
  if (oldest != nullptr && oldest->since <= askedAt) close(*oldest);
  ++waker_.spareWaiting;
}

void EventLoop::closeAsked() {
  closeClaimedIdle();
  const std::size_t asked = waker_.closesAsked.exchange(0);
  const Clock::time_point askedAt{Clock::duration(waker_.closeAskedAt.load(std::memory_order_relaxed))};
  for (std::size_t i = 0; i < asked; ++i) closeClaimedWaiting(askedAt);
}

void EventLoop::removeUnstarted(Connection& connection) {
  unstarted_.erase(connection.unstartedEntry);
  budget_.removeIdle(connection.idleTicket);
}

void EventLoop::watch(Connection& connection, std::uint32_t events) {
  if (connection.registered && connection.watched == events) return;
  epoll_event event{events, {.ptr = &connection}};
  int operation = connection.registered ? EPOLL_CTL_MOD : EPOLL_CTL_ADD;
  if (::epoll_ctl(epoll_.get(), operation, connection.socket.get(), &event) == 0) {
    connection.registered = true;
    connection.watched = events;
  }
}

void EventLoop::startWaiting(Connection& connection) {
  stopWaiting(connection);
  connection.since = Clock::now();
  connection.waitEntry = waitingOnClient_.insert(waitingOnClient_.end(), &connection);
  connection.waiting = true;
  ++waker_.spareWaiting;
  showOldestIdle();
}

void EventLoop::stopWaiting(Connection& connection) {
  if (!connection.waiting) return;
  waitingOnClient_.erase(connection.waitEntry);
  connection.waiting = false;
  --waker_.spareWaiting;
  showOldestIdle();
}

void EventLoop::showOldestIdle() {
  waker_.oldestIdleSince.store(
      waitingOnClient_.empty() ? LoopWaker::kNoneIdle : waitingOnClient_.front()->since.time_since_epoch().count(),
      std::memory_order_relaxed);
}

void EventLoop::onConnectionEvent(Connection& connection, std::uint32_t events) {
  if (connection.phase == Connection::Phase::Reading) {
    if (connection.paused && (events & (EPOLLHUP | EPOLLERR)) != 0) {
      close(connection);  // gone before its request was whole
    } else {
      readRequest(connection);
    }
    return;
  }
  if (connection.draining && (events & EPOLLERR) != 0) {
    close(connection);  // the client went without reading the rest: its receiving queue is gone with it
  } else if ((events & EPOLLOUT) != 0 || connection.watched != 0 || connection.answers.unsent() > 0) {
    flush(connection);
  } else if ((events & (EPOLLHUP | EPOLLERR)) != 0 && connection.registered) {
    // Nothing to send yet: stop hearing of the hang-up until there is; the send will fail then.
    ::epoll_ctl(epoll_.get(), EPOLL_CTL_DEL, connection.socket.get(), nullptr);
    connection.registered = false;
    connection.watched = 0;
  }
}

bool EventLoop::mustWaitForRoom(Connection& connection) {
  return connection.large && budget_.pauseIfNoRoom(connection.largeTicket, connection.counted);
}

void EventLoop::readRequest(Connection& connection) {
  thread_local std::unique_ptr<char[]> buffer(new char[jsonrpc::kChunkSize]);
  for (int chunk = 0; chunk < kChunksPerTurn; ++chunk) {
    if (mustWaitForRoom(connection)) {
      shared_.readingNotice.reached();
      pauseForRoom(connection);
      return;
    }
    ssize_t count = ::recv(connection.socket.get(), buffer.get(), jsonrpc::kChunkSize, MSG_DONTWAIT);
    if (count < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) return;
      reportFailure(services::IoError(kConnectionName, "hGetBufSome", errno).what());
      close(connection);
      return;
    }
    if (count == 0 && !connection.started) {
      close(connection);  // nothing sent: nothing to answer
      return;
    }
    if (!connection.started) {
      connection.started = true;
      removeUnstarted(connection);
      startPacing(connection);
    }
    connection.counted += static_cast<std::size_t>(count);
    connection.pace.moved(static_cast<std::size_t>(count));
    budget_.addReadBytes(static_cast<std::size_t>(count));
    startWaiting(connection);
    auto status = connection.scanner.feed(std::string_view(buffer.get(), static_cast<std::size_t>(count)));
    if (status == jsonrpc::JsonValueScanner::Status::Complete) {
      requestWhole(connection);
      return;
    }
    if (status == jsonrpc::JsonValueScanner::Status::Failed) {
      // Bytes that are no JSON value, or one too large or too deep: answered with a parse error,
      // like a value whose text the reader refuses, and closed once it is sent, since the client
      // may still be sending the rest: its send then fails at once, and the answer waits for it to
      // read. Input that ended first is no request at all.
      if (count == 0) {
        if (connection.scanner.begun())
          reportClosed(connection, "its request ended before its value was whole (" + amount(connection.counted) +
                                       " read): no answer");
        close(connection);
      } else {
        reportClosed(connection, "its request was refused (" + connection.scanner.failure() + ", " +
                                     amount(connection.counted) + " read): answered with a parse error");
        connection.refused = true;
        requestWhole(connection);
      }
      return;
    }
    if (!connection.large && connection.counted >= limits_.largeRequestBytes) {
      connection.large = true;
      connection.largeTicket = budget_.enterLargeQueue(waker_, &connection);
    }
  }
}

void EventLoop::pauseForRoom(Connection& connection) {
  if (!connection.paused) pausedLarge_.push_back(&connection);
  connection.paused = true;
  watch(connection, 0);
  stopWaiting(connection);
  stopPacing(connection);
}

void EventLoop::leaveLargeQueue(Connection& connection) {
  if (!connection.large) return;
  if (connection.paused) {
    connection.paused = false;
    std::erase(pausedLarge_, &connection);
  }
  connection.large = false;
  budget_.leaveLargeQueue(connection.largeTicket);
}

void EventLoop::resumePaused() {
  std::vector<Connection*> paused;
  paused.swap(pausedLarge_);
  for (Connection* waiting : paused) {
    if (!budget_.resumeIfRoom(waiting->largeTicket)) {
      pausedLarge_.push_back(waiting);
      continue;
    }
    waiting->paused = false;
    if (waiting->scanner.status() == jsonrpc::JsonValueScanner::Status::Complete) {
      requestWhole(*waiting);
      continue;
    }
    watch(*waiting, EPOLLIN);
    startWaiting(*waiting);
    startPacing(*waiting);
  }
}

// The request is read to its end: it goes to work once there is room for it.
void EventLoop::requestWhole(Connection& connection) {
  if (!connection.large) {
    budget_.startWork(connection.counted);
  } else if (!budget_.startLargeWork(connection.largeTicket, connection.counted)) {
    shared_.workNotice.reached();
    pauseForRoom(connection);
    return;
  }
  startWork(connection);
}

void EventLoop::startWork(Connection& connection) {
  connection.phase = Connection::Phase::Answering;
  stopWaiting(connection);
  stopPacing(connection);
  watch(connection, 0);
  connection.largeInWork = connection.large;
  if (connection.paused) std::erase(pausedLarge_, &connection);
  connection.paused = false;
  connection.large = false;  // out of the queue: in work
  auto work = std::make_shared<Work>();
  work->connection = connections_.at(&connection);
  work->scanner = std::move(connection.scanner);
  work->requestBytes = connection.counted;
  connection.unreadTicket = budget_.holdUnread(waker_, &connection, connection.answers);
  connection.answering = true;
  connection.answers.lendSocket(connection.socket.get());
  submit(work->connection, [this, work] { answer(work); }, work->requestBytes < limits_.smallRequestBytes);
}

bool EventLoop::startAnswering(Work& work) {
  passSeam(ServingSeam::JobStarting);
  jsonrpc::ValueOutcome outcome = jsonrpc::parseScannedValue(work.scanner);
  auto* value = std::get_if<nlohmann::json>(&outcome);
  if (value == nullptr) {
    work.scanner = jsonrpc::JsonValueScanner();
    work.connection->answers.push(parseErrorAnswer());
    return false;
  }
  work.value = std::move(*value);
  // Rare: only such ids need the text read again.
  work.answering.emplace(*shared_.table, work.value,
                         hasDoubleId(work.value) ? doubleIdTexts(work.scanner.text()) : SentIds{});
  work.scanner = jsonrpc::JsonValueScanner();  // its text is no longer needed
  return true;
}

// Answers on a worker until the answer is whole, or parks the rest while the client lags. Every
// way out but parking finishes the answer and tells the loop.
void EventLoop::answer(const std::shared_ptr<Work>& work) {
  Connection& connection = *work->connection;
  try {
    if (!work->answering && !startAnswering(*work)) {
      connection.answers.finish(false);  // no JSON value: the parse error alone
      notify(work->connection);
      return;
    }
    while (!work->answering->done() && !connection.abandoned) {
      // With all answers unread together over their bound, every answer waits a moment while the
      // one holding most of them longest gives way.
      const bool small = work->requestBytes < limits_.smallRequestBytes;
      const bool totalFull = budget_.unreadFull() && !small;
      if (totalFull) budget_.wantUnreadRoom(&connection);
      if ((totalFull || connection.answers.unread() > limits_.unreadPerConnection) &&
          connection.answers.parkIfFull(limits_.unreadPerConnection, totalFull, [this, work] { answer(work); })) {
        notify(work->connection);
        return;
      }
      // The worker sends what the client has room for itself; the loop sends only the rest.
      connection.answers.push(work->answering->next());
      if (!connection.answers.sendAtOnce()) notify(work->connection);
    }
  } catch (...) {
    connection.answers.finish(true);
    notify(work->connection);
    throw;  // reported by the worker
  }
  connection.answers.finish(false);
  notify(work->connection);
  if (work->requestBytes >= limits_.largeRequestBytes) {
    // A large request's blocks are free now, but in the arena of whichever worker took it:
    // given back, they do not stay resident in each arena that ever held one.
    work->answering.reset();
    work->value = nullptr;
    ::malloc_trim(0);
  }
}

void EventLoop::onAnswers() {
  std::vector<ConnectionPtr> news;
  {
    std::lock_guard lock(answersMutex_);
    news.swap(answers_);
  }
  for (const ConnectionPtr& connection : news) {
    if (connection->phase == Connection::Phase::Closed) {
      if (connection->answers.finished()) releaseWork(*connection);
    } else {
      flush(*connection);
    }
  }
}

void EventLoop::flush(Connection& connection) {
  if (connection.phase != Connection::Phase::Answering) return;
  if (connection.answers.failed()) connection.answers.discard();
  while (true) {
    ssize_t sent = connection.answers.send(connection.socket.get());
    if (sent > 0) {
      connection.pace.moved(static_cast<std::size_t>(sent));
      if (connection.waiting) startWaiting(connection);
      continue;
    }
    if (sent == 0) break;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (enlargeSendBuffer(connection)) continue;
      watch(connection, kClientReads);
      if (!connection.waiting) startWaiting(connection);
      startPacing(connection);
      resumeParked(&connection);
      return;
    }
    reportFailure(services::IoError(kConnectionName, "send", errno).what());
    close(connection);
    return;
  }
  // Nothing is left unsent, or a worker is sending it and tells the loop of what it leaves.
  const AnswerQueue::Progress progress = connection.answers.progress();
  if (progress.done) {
    releaseWork(connection);
    if (progress.queued == 0 || connection.refused) {
      close(connection);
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
    watch(connection, kClientReads);
    if (read || !connection.waiting) startWaiting(connection);
    startPacing(connection);
    if (progress.done) return;
  } else {
    stopPacing(connection);
    stopWaiting(connection);
    if (connection.registered) watch(connection, 0);
  }
  resumeParked(&connection);
}

// What a client has not read stays in the system for as long as its socket is open, even once the
// server has closed its end, and no longer counts as unread then: a connection starts with its
// share of the unread bound as its send buffer (if the system's default is larger), so that what
// clients that never read leave behind stays within it. A client that reads gets more.
std::size_t EventLoop::startSendBuffer(int fd) const {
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

bool EventLoop::enlargeSendBuffer(Connection& connection) {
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

// Work parked by `connection` (none: only what waits for unread answers to drain) goes on if its
// client has caught up and all answers unread together are within their bound.
void EventLoop::resumeParked(Connection* connection) {
  if (budget_.unreadFull()) {
    shared_.unreadNotice.reached();
    budget_.wantUnreadRoom(connection);
    if (connection != nullptr && std::find(parkedForUnread_.begin(), parkedForUnread_.end(), connection) ==
                                     parkedForUnread_.end())
      parkedForUnread_.push_back(connection);
    waker_.parkedForUnread.store(!parkedForUnread_.empty(), std::memory_order_relaxed);
    return;
  }
  if (connection != nullptr)
    if (std::function<void()> parked = connection->answers.takeParked(limits_.unreadPerConnection))
      submit(connections_.at(connection), std::move(parked));
  // Work parked while all answers together were too many may go on now, here and in other loops.
  std::vector<Connection*> others;
  others.swap(parkedForUnread_);
  waker_.parkedForUnread.store(false, std::memory_order_relaxed);
  for (Connection* other : others)
    if (other != connection && other->phase == Connection::Phase::Answering)
      if (std::function<void()> parked = other->answers.takeParked(limits_.unreadPerConnection))
        submit(connections_.at(other), std::move(parked));
  budget_.unreadDrained(waker_);
}

void EventLoop::releaseWork(Connection& connection) {
  budget_.releaseWork(connection.counted, connection.largeInWork);
  connection.counted = 0;
  connection.largeInWork = false;
}

void EventLoop::close(Connection& connection) {
  if (connection.phase == Connection::Phase::Closed) return;
  // What it held goes with it: its request's bytes, and its answer's, read or not.
  shared_.giveBack.freed(connection.counted + connection.answers.sent() + connection.answers.unsent());
  stopWaiting(connection);
  stopPacing(connection);
  if (connection.phase == Connection::Phase::Reading) {
    if (!connection.started) removeUnstarted(connection);
    leaveLargeQueue(connection);
    budget_.releaseReading(connection.counted);
    connection.counted = 0;
  } else {
    connection.abandoned = true;
    connection.answers.withdrawSocket();  // before its pieces go and the socket closes
    if (connection.answering) budget_.releaseUnread(connection.unreadTicket);
    connection.answering = false;
    // Parked work would never go on; work still running releases its bytes when it ends.
    if (connection.answers.dropParked() || connection.answers.finished()) releaseWork(connection);
    connection.answers.discard();
    std::erase(parkedForUnread_, &connection);
  }
  connection.phase = Connection::Phase::Closed;
  budget_.giveSendBufferRoom(connection.largeSendBuffer);
  connection.largeSendBuffer = 0;
  budget_.closeConnection();
  connection.socket = FileDescriptor();  // closing it also takes it out of epoll
  auto found = connections_.find(&connection);
  closedThisTurn_.push_back(std::move(found->second));
  connections_.erase(found);
}

bool EventLoop::flushStaysFirst(Connection& connection, const std::list<Connection*>& queue) {
  flush(connection);
  return connection.phase != Connection::Phase::Closed && !queue.empty() && queue.front() == &connection;
}

void EventLoop::closeIdle() {
  const Clock::time_point now = Clock::now();
  while (!unstarted_.empty() && now - unstarted_.front()->since >= limits_.idleLimit) close(*unstarted_.front());
  while (!waitingOnClient_.empty() && now - waitingOnClient_.front()->since >= limits_.idleLimit) {
    Connection& idle = *waitingOnClient_.front();
    if (idle.draining && !flushStaysFirst(idle, waitingOnClient_)) continue;  // as in closeTooSlow()
    // A client that does not take its answer is a failed send, as a blocking one would time out;
    // one that has all of it to read has its answer whole.
    if (idle.phase == Connection::Phase::Answering && !idle.draining)
      reportFailure(services::IoError(kConnectionName, "send", EAGAIN).what());
    close(idle);
  }
}

void EventLoop::startPacing(Connection& connection) {
  if (connection.pace.running()) return;
  connection.pace.resume(Clock::now());
  connection.paceEntry = pacing_.insert(pacing_.end(), &connection);
}

void EventLoop::stopPacing(Connection& connection) {
  if (!connection.pace.running()) return;
  connection.pace.pause();
  pacing_.erase(connection.paceEntry);
}

// Closes the transfers that moved too little in their window.
void EventLoop::closeTooSlow() {
  const Clock::time_point now = Clock::now();
  while (!pacing_.empty() && now >= pacing_.front()->pace.windowEnd(limits_)) {
    Connection& measured = *pacing_.front();
    // The system tells of a client's reading only once it has read most of what it holds, and a
    // client may have read all of it with no event to say so: look before judging.
    if (measured.phase == Connection::Phase::Answering && !flushStaysFirst(measured, pacing_)) continue;
    if (measured.pace.check(now, limits_) == TransferPace::Verdict::Moving) {
      pacing_.splice(pacing_.end(), pacing_, measured.paceEntry);  // its next window starts now
      continue;
    }
    const std::string floor = " slower than " + kib(limits_.minimumRate) + "/s (";
    if (measured.phase == Connection::Phase::Reading)
      reportClosed(measured, "sending its request" + floor + amount(measured.counted) + " read)");
    else
      reportClosed(measured, "taking its answer" + floor + amount(measured.answers.sent()) + " of it sent)");
    close(measured);
  }
}

// Closes the connections asked to give way to others: of all, those holding most of a full room
// longest.
void EventLoop::closeGivingWay() {
  for (void* holder : budget_.takeGivingWay(waker_)) {
    auto found = connections_.find(static_cast<Connection*>(holder));
    if (found == connections_.end()) continue;
    Connection& going = *found->second;
    if (going.phase == Connection::Phase::Reading)
      reportClosed(going, "its request held the most of the " + mib(limits_.readingBytes) +
                              " for requests being read the longest (" + amount(going.counted) + " read)");
    else
      reportClosed(going, "its answer held the most of the " + mib(limits_.unreadTotal) +
                              " for unread answers the longest (" + amount(going.answers.unread()) + " unread)");
    close(going);
  }
}

}  // namespace corvane::app::server
