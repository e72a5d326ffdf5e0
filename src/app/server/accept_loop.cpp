/*
 * Answers one JSON request per connection on a listening socket. A single loop drives the sockets
 * through epoll and feeds what it reads to a scanner; a whole value takes the connection from
 * Reading to Answering, where a worker parses it and makes the answer piece by piece. Workers
 * report back through notify, which queues the connection and wakes the loop. The loop's methods
 * alone change the connection table, the waiting list and the count of request bytes, so these
 * need no lock. Limits on connections, request bytes and unread answers decide who is paused,
 * parked or closed.
 */
#include "app/server/accept_loop.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "app/server/request_answer.h"
#include "app/server/thread_guard.h"
#include "services/io/io_error.h"
#include "services/project/processor_count.h"

namespace corvane::app::server {

namespace {

constexpr std::chrono::milliseconds kFirstBackOff{10};
constexpr std::chrono::milliseconds kLongestBackOff{1000};
constexpr int kEventsPerTurn = 256;
// Chunks read from one connection before the others get their turn.
constexpr int kChunksPerTurn = 8;

// Whether accept may succeed again later, and whether only after a pause.
enum class AcceptFailure { Retry, RetryLater, Fatal };

// Short of descriptors or memory, accept would fail again at once, so those errors ask for a
// pause. The first group concerns one attempt or one connection and says nothing about the next.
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

// The tag tells epoll's events apart: null is the listener, the address of wake_ is the eventfd,
// and any other value is the address of a Connection.
void* const kListenerTag = nullptr;

// The shift rounds down: 67108864 bytes show as "64 MiB", and one byte less shows as "63 MiB".
std::string mib(std::size_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

}  // namespace

// A request on its way through the workers: its text, then its value and the answering of it.
struct SocketServer::Work {
  // This shared ownership keeps the connection alive for the worker even after the loop has closed
  // it and dropped it from the table.
  std::shared_ptr<Connection> connection;
  jsonrpc::JsonValueScanner scanner;
  std::size_t requestBytes = 0;
  nlohmann::json value;
  std::optional<RequestAnswering> answering;
};

SocketServer::SocketServer(const FileDescriptor& listener, std::string path,
                           std::shared_ptr<const std::vector<MethodRegistration>> table, ServingLimits limits)
    : listener_(listener),
      path_(std::move(path)),
      table_(std::move(table)),
      limits_(limits),
      epoll_(::epoll_create1(EPOLL_CLOEXEC)),
      wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      acceptBackOff_(kFirstBackOff),
      connectionNotice_("socket server: " + std::to_string(limits.maxConnections) +
                        " connections open, the most it keeps: the one idle longest is closed for each new one"),
      workNotice_("socket server: " + mib(limits.workBytes) +
                  " of requests in work, the most it takes: large requests wait for room"),
      unreadNotice_("socket server: " + mib(limits.unreadTotal) +
                    " of answers unread, the most it holds: batches wait for their clients to read"),
      acceptNotice_("socket server: cannot accept connections for now (too many open files or too little memory); "
                    "retrying") {
  if (!epoll_.valid()) throw services::IoError(path_, "epoll_create", errno);
  if (!wake_.valid()) throw services::IoError(path_, "eventfd", errno);
  // acceptAll accepts until it is told EAGAIN. On a blocking listener its last accept4 would hold
  // up the whole loop.
  int flags = ::fcntl(listener_.get(), F_GETFL);
  if (flags < 0 || ::fcntl(listener_.get(), F_SETFL, flags | O_NONBLOCK) != 0)
    throw services::IoError(path_, "fcntl", errno);
  epoll_event listening{EPOLLIN, {.ptr = kListenerTag}};
  epoll_event waking{EPOLLIN, {.ptr = &wake_}};
  if (::epoll_ctl(epoll_.get(), EPOLL_CTL_ADD, listener_.get(), &listening) != 0 ||
      ::epoll_ctl(epoll_.get(), EPOLL_CTL_ADD, wake_.get(), &waking) != 0)
    throw services::IoError(path_, "epoll_ctl", errno);
  int workers = limits_.workers > 0 ? limits_.workers : services::processorCount();
  // The workers come last, so that a failure above throws before any of them exists. There is at
  // least one, or no request would ever be answered.
  workers_ = std::make_unique<services::BackgroundWorkers>(static_cast<std::size_t>(std::max(workers, 1)));
}

SocketServer::~SocketServer() {
  workers_.reset();  // no job runs from here on
  // A parked job owns its Work, which owns the connection, which in turn holds the parked job.
  // Dropping the job breaks that ring; otherwise neither would ever be freed.
  for (auto& [raw, connection] : connections_) connection->answers.dropParked();
}

void SocketServer::stop() {
  // The flag is set before the wake-up, so that the loop finds it once epoll_wait returns.
  stopping_ = true;
  std::uint64_t one = 1;
  (void)!::write(wake_.get(), &one, sizeof(one));
}

void SocketServer::notify(ConnectionPtr connection) {
  {
    std::lock_guard lock(noticesMutex_);
    notices_.push_back(std::move(connection));
  }
  // Only the first notice since the loop last cleared the flag writes to the eventfd; later ones
  // just join the list that the loop is about to take.
  if (!wakePending_.exchange(true)) {
    std::uint64_t one = 1;
    (void)!::write(wake_.get(), &one, sizeof(one));
  }
}

void SocketServer::submit(std::function<void()> job) {
  try {
    workers_->post([job = std::move(job)] { runReportingFailures(job); });
  } catch (const std::system_error& failure) {
    // The job is queued; a worker started before takes it.
    reportFailure(failure.what());
  }
}

void SocketServer::run() {
  epoll_event events[kEventsPerTurn];
  while (!stopping_) {
    int count = ::epoll_wait(epoll_.get(), events, kEventsPerTurn, nextTimeout());
    if (count < 0) {
      if (errno == EINTR) continue;
      throw services::IoError(path_, "epoll_wait", errno);
    }
    for (int i = 0; i < count; ++i) {
      void* tag = events[i].data.ptr;
      if (tag == kListenerTag) {
        acceptAll();
      } else if (tag == &wake_) {
        // Reading sets the eventfd's counter back to zero. Left unread it would stay readable, and
        // epoll_wait would return at once on every turn.
        std::uint64_t ignored;
        (void)!::read(wake_.get(), &ignored, sizeof(ignored));
        onNotices();
      } else {
        auto* connection = static_cast<Connection*>(tag);
        if (connection->phase != Connection::Phase::Closed) onConnectionEvent(*connection, events[i].events);
      }
    }
    closeIdle();
    if (!listenerWatched_ && Clock::now() >= acceptAgainAt_) {
      epoll_event listening{EPOLLIN, {.ptr = kListenerTag}};
      ::epoll_ctl(epoll_.get(), EPOLL_CTL_MOD, listener_.get(), &listening);
      listenerWatched_ = true;
    }
    // An event later in the batch may still carry the address of a connection closed earlier in
    // it. This list keeps such objects alive for the check of their phase above, and they can go
    // once the batch is through.
    closedThisTurn_.clear();
  }
}

int SocketServer::nextTimeout() const {
  std::optional<Clock::time_point> next;
  // The front is the oldest entry, because startWaiting stamps the time and appends, so no other
  // entry can run out sooner.
  if (!waitingOnClient_.empty()) next = waitingOnClient_.front()->since + limits_.idleLimit;
  if (!listenerWatched_ && (!next || acceptAgainAt_ < *next)) next = acceptAgainAt_;
  if (!next) return -1;
  // Rounding up avoids a busy stretch before the deadline: 0.4 ms left gives a wait of 1, where
  // rounding down would give 0 again and again. A wait cut to a minute only means an early turn
  // that computes the rest.
  auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now()).count();
  return static_cast<int>(std::clamp<decltype(wait)>(wait, 0, 60'000));
}

void SocketServer::acceptAll() {
  while (true) {
    int fd = ::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
      int error = errno;
      if (error == EAGAIN || error == EWOULDBLOCK) return;
      switch (classifyAcceptFailure(error)) {
        case AcceptFailure::Retry: continue;
        case AcceptFailure::RetryLater: {
          acceptNotice_.reached();
          // The connection that could not be accepted stays pending, and epoll would report the
          // listener without end. Watching it for no events silences it until run restores EPOLLIN
          // at acceptAgainAt_.
          epoll_event none{0, {.ptr = kListenerTag}};
          ::epoll_ctl(epoll_.get(), EPOLL_CTL_MOD, listener_.get(), &none);
          listenerWatched_ = false;
          acceptAgainAt_ = Clock::now() + acceptBackOff_;
          // The pauses double from 10 ms up to 640 ms and then stay at 1000 ms; one successful
          // accept sets them back to 10 ms.
          acceptBackOff_ = std::min(acceptBackOff_ * 2, kLongestBackOff);
          return;
        }
        case AcceptFailure::Fatal: throw services::IoError(path_, "accept", error);
      }
    }
    FileDescriptor accepted(fd);
    acceptBackOff_ = kFirstBackOff;
    // The user is checked first, so that a refused peer never costs an idle connection its place.
    // On continue the descriptor closes with `accepted`.
    if (!peerIsSameUser(accepted.get()) || !makeRoomForOneMore()) continue;
    auto connection = std::make_shared<Connection>(std::move(accepted), unreadTotal_);
    Connection& added = *connection;
    connections_.emplace(&added, std::move(connection));
    watch(added, EPOLLIN);
    startWaiting(added);
    readRequest(added);  // a client sends its request at once: it is often there already
  }
}

bool SocketServer::makeRoomForOneMore() {
  if (connections_.size() < limits_.maxConnections) return true;
  connectionNotice_.reached();
  if (waitingOnClient_.empty()) return false;  // every one is being answered: the newcomer goes
  // The front has gone longest without progress, be it in sending its request or in reading its
  // answer.
  close(*waitingOnClient_.front());
  return true;
}

void SocketServer::watch(Connection& connection, std::uint32_t events) {
  // Even with no events asked for, epoll still reports EPOLLHUP and EPOLLERR on a registered
  // socket; onConnectionEvent depends on this for paused connections.
  if (connection.registered && connection.watched == events) return;
  epoll_event event{events, {.ptr = &connection}};
  int operation = connection.registered ? EPOLL_CTL_MOD : EPOLL_CTL_ADD;
  if (::epoll_ctl(epoll_.get(), operation, connection.socket.get(), &event) == 0) {
    connection.registered = true;
    connection.watched = events;
  }
}

void SocketServer::startWaiting(Connection& connection) {
  // Leaving first and entering again at the end keeps the list ordered by `since`, on which every
  // look at its front relies.
  stopWaiting(connection);
  connection.since = Clock::now();
  connection.waitEntry = waitingOnClient_.insert(waitingOnClient_.end(), &connection);
  connection.waiting = true;
}

void SocketServer::stopWaiting(Connection& connection) {
  if (!connection.waiting) return;
  waitingOnClient_.erase(connection.waitEntry);
  connection.waiting = false;
}

void SocketServer::onConnectionEvent(Connection& connection, std::uint32_t events) {
  if (connection.phase == Connection::Phase::Reading) {
    if (connection.paused && (events & (EPOLLHUP | EPOLLERR)) != 0) {
      close(connection);  // gone before its request was whole
    } else {
      readRequest(connection);
    }
    return;
  }
  if ((events & EPOLLOUT) != 0 || connection.answers.unsent() > 0) {
    flush(connection);
  } else if ((events & (EPOLLHUP | EPOLLERR)) != 0 && connection.registered) {
    // Nothing to send yet: stop hearing of the hang-up until there is; the send will fail then.
    ::epoll_ctl(epoll_.get(), EPOLL_CTL_DEL, connection.socket.get(), nullptr);
    // With this false, the next watch adds the socket anew instead of changing an entry that is
    // gone.
    connection.registered = false;
    connection.watched = 0;
  }
}

bool SocketServer::mustWaitForRoom(const Connection& connection) const {
  // The first large request reads past a full budget only while no other large one is answered,
  // so that one of them always goes on and the bytes in work stay within the budget and one request.
  if (!connection.large || workBytes_ < limits_.workBytes) return false;
  // With the budget full and A and B queued in that order, A reads on while B pauses. Once A is
  // being answered largeInWork_ is 1, so B, now in front, still waits until A's bytes are
  // released.
  return largeRequests_.front() != &connection || largeInWork_ > 0;
}

void SocketServer::readRequest(Connection& connection) {
  thread_local std::unique_ptr<char[]> buffer(new char[jsonrpc::kChunkSize]);
  // Bytes left after the last chunk are not lost: epoll reports the socket as readable again on
  // the next turn.
  for (int chunk = 0; chunk < kChunksPerTurn; ++chunk) {
    if (mustWaitForRoom(connection)) {
      workNotice_.reached();
      connection.paused = true;
      watch(connection, 0);
      stopWaiting(connection);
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
    // An end of input after some bytes goes on to the scanner as an empty piece, and the scanner's
    // status decides what becomes of the request.
    if (count == 0 && !connection.started) {
      close(connection);  // nothing sent: nothing to answer
      return;
    }
    connection.started = true;
    connection.counted += static_cast<std::size_t>(count);
    workBytes_ += static_cast<std::size_t>(count);
    // Each piece received starts the idle limit afresh, so it bounds the silence between pieces
    // and not the whole request.
    startWaiting(connection);
    auto status = connection.scanner.feed(std::string_view(buffer.get(), static_cast<std::size_t>(count)));
    if (status == jsonrpc::JsonValueScanner::Status::Complete) {
      startWork(connection);
      return;
    }
    if (status == jsonrpc::JsonValueScanner::Status::Failed) {
      close(connection);  // no JSON value, or one too large or too deep: no answer
      return;
    }
    if (!connection.large && connection.counted >= limits_.largeRequestBytes) {
      connection.large = true;
      largeRequests_.push_back(&connection);
    }
  }
}

void SocketServer::leaveLargeQueue(Connection& connection) {
  if (!connection.large) return;
  largeRequests_.remove(&connection);
  connection.large = false;
  // Another request may now be first in the queue and allowed to read past a full budget.
  resumePaused();
}

void SocketServer::resumePaused() {
  // Resuming only watches the socket again; the reading follows from a later event, so the queue
  // does not change during this walk.
  for (Connection* waiting : largeRequests_) {
    if (!waiting->paused || mustWaitForRoom(*waiting)) continue;
    waiting->paused = false;
    watch(*waiting, EPOLLIN);
    startWaiting(*waiting);
  }
}

void SocketServer::startWork(Connection& connection) {
  connection.phase = Connection::Phase::Answering;
  stopWaiting(connection);
  watch(connection, 0);
  if (connection.large) {
    // This must be counted before leaveLargeQueue, which resumes paused requests: otherwise the
    // next large one could pass a full budget while this one is being answered.
    connection.largeInWork = true;
    ++largeInWork_;
  }
  leaveLargeQueue(connection);
  auto work = std::make_shared<Work>();
  work->connection = connections_.at(&connection);
  work->scanner = std::move(connection.scanner);
  // The worker keeps its own copy, because the loop sets `counted` to zero once the answer is
  // finished, perhaps before the worker looks at the size.
  work->requestBytes = connection.counted;
  connection.answers.lendSocket(connection.socket.get());
  submit([this, work] {
    jsonrpc::ValueOutcome outcome = jsonrpc::parseScannedValue(work->scanner);
    work->scanner = jsonrpc::JsonValueScanner();  // its text is no longer needed
    if (auto* value = std::get_if<nlohmann::json>(&outcome)) {
      work->value = std::move(*value);
      work->answering.emplace(*table_, work->value);
      answer(work);
    } else {
      work->connection->answers.finish(false);  // no JSON value: no answer
      notify(work->connection);
    }
  });
}

// Answers on a worker until the answer is whole, or parks the rest while the client lags.
void SocketServer::answer(const std::shared_ptr<Work>& work) {
  Connection& connection = *work->connection;
  try {
    while (!work->answering->done() && !connection.abandoned) {
      bool totalFull = unreadTotal_ > limits_.unreadTotal;
      if ((totalFull || connection.answers.unsent() > limits_.unreadPerConnection) &&
          connection.answers.parkIfFull(limits_.unreadPerConnection, totalFull, [this, work] { answer(work); })) {
        // The notice makes the loop flush, and flush leads to resumeParked, which submits the
        // parked job again. The job holds the Work, so answering continues with the next piece.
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
  // An abandoned connection gets here too. Its notice lets onNotices release the request's bytes,
  // which close leaves counted while a worker is still running.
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

void SocketServer::onNotices() {
  std::vector<ConnectionPtr> notices;
  // The flag is cleared before the list is taken. In the other order, a notice added between the
  // two steps would find the flag set, skip the wake-up and lie unseen until some other event.
  wakePending_ = false;
  {
    std::lock_guard lock(noticesMutex_);
    notices.swap(notices_);
  }
  for (const ConnectionPtr& connection : notices) {
    if (connection->phase == Connection::Phase::Closed) {
      if (connection->answers.finished()) releaseWork(*connection);
    } else {
      flush(*connection);
    }
  }
}

void SocketServer::flush(Connection& connection) {
  if (connection.phase != Connection::Phase::Answering) return;
  bool failed = connection.answers.failed();
  // Once answering has failed, the pieces not yet sent are dropped.
  if (failed) connection.answers.discard();
  while (true) {
    ssize_t sent = connection.answers.send(connection.socket.get());
    if (sent > 0) {
      if (connection.waiting) startWaiting(connection);
      continue;
    }
    if (sent == 0) break;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (enlargeSendBuffer(connection)) continue;
      watch(connection, EPOLLOUT);
      // A wait already begun keeps its start time, so that only bytes really sent put off the idle
      // limit.
      if (!connection.waiting) startWaiting(connection);
      resumeParked(connection);
      return;
    }
    reportFailure(services::IoError(kConnectionName, "send", errno).what());
    close(connection);
    return;
  }
  // All that was made is out.
  stopWaiting(connection);
  if (connection.answers.finished()) {
    releaseWork(connection);
    close(connection);
    return;
  }
  // A socket taken out of epoll after a hang-up stays out; adding it here would bring the same
  // hang-up back every turn.
  if (connection.registered) watch(connection, 0);
  resumeParked(connection);
}

bool SocketServer::enlargeSendBuffer(Connection& connection) {
  // The system doubles the size asked for, for its own bookkeeping.
  const std::size_t most = 2 * limits_.largeSendBuffer;
  // The check reserves the full doubled size, while the total later grows only by the real gain:
  // from 200 KiB to 2048 KiB counts 1848 KiB. A connection that has its larger buffer is not given
  // another.
  if (connection.largeSendBuffer != 0 || largeSendBuffers_ + most > limits_.largeSendBuffersTotal) return false;
  const int fd = connection.socket.get();
  int before = 0;
  int after = 0;
  socklen_t length = sizeof(int);
  if (::getsockopt(fd, SOL_SOCKET, SO_SNDBUF, &before, &length) != 0 || most <= static_cast<std::size_t>(before))
    return false;
  const int wanted = static_cast<int>(limits_.largeSendBuffer);
  // The system may grant less than was asked and still report success, so the size is read back.
  if (::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &wanted, sizeof(wanted)) != 0 ||
      ::getsockopt(fd, SOL_SOCKET, SO_SNDBUF, &after, &length) != 0 || after <= before)
    return false;  // the system allows no larger buffer
  connection.largeSendBuffer = static_cast<std::size_t>(after - before);
  largeSendBuffers_ += connection.largeSendBuffer;
  return true;
}

void SocketServer::resumeParked(Connection& connection) {
  bool totalFull = unreadTotal_ > limits_.unreadTotal;
  if (totalFull) {
    unreadNotice_.reached();
    // A connection can flush many times while the total stays full, and it must stand in this list
    // only once.
    if (std::find(parkedForTotal_.begin(), parkedForTotal_.end(), &connection) == parkedForTotal_.end())
      parkedForTotal_.push_back(&connection);
    return;
  }
  if (std::function<void()> parked = connection.answers.takeParked(limits_.unreadPerConnection))
    submit(std::move(parked));
  // Work parked while all answers together were too many may go on now.
  std::vector<Connection*> others;
  others.swap(parkedForTotal_);
  for (Connection* other : others)
    if (other != &connection && other->phase == Connection::Phase::Answering)
      if (std::function<void()> parked = other->answers.takeParked(limits_.unreadPerConnection))
        submit(std::move(parked));
}

void SocketServer::releaseWork(Connection& connection) {
  // A second call takes nothing off, as `counted` is zero by then. This matters because several
  // notices may name the same closed connection.
  workBytes_ -= connection.counted;
  connection.counted = 0;
  if (connection.largeInWork) {
    connection.largeInWork = false;
    --largeInWork_;
  }
  resumePaused();
}

void SocketServer::close(Connection& connection) {
  if (connection.phase == Connection::Phase::Closed) return;
  stopWaiting(connection);
  if (connection.phase == Connection::Phase::Reading) {
    leaveLargeQueue(connection);
    releaseWork(connection);
  } else {
    // A worker still answering sees this before its next piece and stops.
    connection.abandoned = true;
    connection.answers.withdrawSocket();  // before its pieces go and the socket closes
    // Parked work would never go on; work still running releases its bytes when it ends.
    if (connection.answers.dropParked() || connection.answers.finished()) releaseWork(connection);
    connection.answers.discard();
    std::erase(parkedForTotal_, &connection);
  }
  connection.phase = Connection::Phase::Closed;
  largeSendBuffers_ -= connection.largeSendBuffer;
  connection.largeSendBuffer = 0;
  connection.socket = FileDescriptor();  // closing it also takes it out of epoll
  auto found = connections_.find(&connection);
  // The table may hold the last owner, and the callers still have a reference, so the pointer
  // moves out before the entry is erased.
  closedThisTurn_.push_back(std::move(found->second));
  connections_.erase(found);
}

void SocketServer::closeIdle() {
  const Clock::time_point now = Clock::now();
  // Each close takes the front out of the list, so the loop ends at the first connection that
  // still has time.
  while (!waitingOnClient_.empty() && now - waitingOnClient_.front()->since >= limits_.idleLimit) {
    Connection& idle = *waitingOnClient_.front();
    // A client that does not take its answer is a failed send, as a blocking one would time out.
    if (idle.phase == Connection::Phase::Answering)
      reportFailure(services::IoError(kConnectionName, "send", EAGAIN).what());
    close(idle);
  }
}

void acceptConnections(const FileDescriptor& listener, const std::string& path,
                       std::shared_ptr<const std::vector<MethodRegistration>> table) {
  SocketServer server(listener, path, std::move(table));
  server.run();
  // run returns only after stop, and nothing calls stop on this local server, so getting here is a
  // logic error.
  throw std::logic_error("the socket server stopped");
}

}  // namespace corvane::app::server
