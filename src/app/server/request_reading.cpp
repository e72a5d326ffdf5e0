#include "app/server/request_reading.h"

#include <sys/epoll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "app/server/closing_report.h"
#include "app/server/thread_guard.h"
#include "services/io/io_error.h"

namespace corvane::app::server {

namespace {

// Chunks read from one connection before the others get their turn.
constexpr int kChunksPerTurn = 8;
// How often a loop with requests paused for room looks for a client that keeps the server waiting.
constexpr std::chrono::milliseconds kSeekEvery{50};

}  // namespace

RequestReading::RequestReading(const ServingLimits& limits, ServingBudget& budget, LoopWaker& waker, Notices notices,
                               ConnectionControl& connections, ClientWaits& waits, HandOn& handOn)
    : limits_(limits),
      budget_(budget),
      waker_(waker),
      notices_(notices),
      connections_(connections),
      waits_(waits),
      handOn_(handOn) {}

void RequestReading::begin(Connection& connection) {
  connections_.watch(connection, EPOLLIN);
  read(connection);  // a client sends its request at once: it is often there already
}

void RequestReading::onEvent(Connection& connection, std::uint32_t events) {
  if (connection.paused && (events & (EPOLLHUP | EPOLLERR)) != 0) {
    connections_.close(connection);  // gone before its request was whole
  } else {
    read(connection);
  }
}

bool RequestReading::mustWaitForRoom(Connection& connection) {
  return connection.large && budget_.pauseIfNoRoom(connection.largeTicket, connection.counted);
}

void RequestReading::read(Connection& connection) {
  thread_local std::unique_ptr<char[]> buffer(new char[jsonrpc::kChunkSize]);
  for (int chunk = 0; chunk < kChunksPerTurn; ++chunk) {
    if (mustWaitForRoom(connection)) {
      notices_.reading.reached();
      pauseForRoom(connection);
      return;
    }
    ssize_t count = ::recv(connection.socket.get(), buffer.get(), jsonrpc::kChunkSize, MSG_DONTWAIT);
    if (count < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) return;
      reportFailure(services::IoError(kConnectionName, "hGetBufSome", errno).what());
      connections_.close(connection);
      return;
    }
    if (count == 0 && !connection.started) {
      connections_.close(connection);  // nothing sent: nothing to answer
      return;
    }
    if (!connection.started) {
      connection.started = true;
      handOn_.requestBegun(connection);
      waits_.startPacing(connection);
    }
    connection.counted += static_cast<std::size_t>(count);
    connection.pace.moved(static_cast<std::size_t>(count));
    budget_.addReadBytes(static_cast<std::size_t>(count));
    waits_.startWaiting(connection);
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
          reportClosed(connection, "its request ended before its value was whole (" +
                                       amountText(connection.counted) + " read): no answer");
        connections_.close(connection);
      } else {
        reportRefused(connection, connection.scanner.failure(), connection.counted);
        connection.refused = true;
        requestWhole(connection);
      }
      return;
    }
    if (!connection.large && connection.counted >= limits_.largeRequestBytes) {
      connection.large = true;
      connection.largeTicket = budget_.enterLargeQueue(waker_, &connection, connection.socket.get());
    }
  }
}

void RequestReading::seekRoomIfDue() {
  if (pausedLarge_.empty() || Connection::Clock::now() < nextSeek_) return;
  nextSeek_ = Connection::Clock::now() + kSeekEvery;
  budget_.seekReadingRoom();
}

std::optional<Connection::Clock::time_point> RequestReading::deadline() const {
  if (pausedLarge_.empty()) return std::nullopt;
  return nextSeek_;
}

void RequestReading::pauseForRoom(Connection& connection) {
  if (pausedLarge_.empty()) nextSeek_ = Connection::Clock::now() + kSeekEvery;
  if (!connection.paused) pausedLarge_.push_back(&connection);
  connection.paused = true;
  connections_.watch(connection, 0);
  waits_.stopWaiting(connection);
  waits_.stopPacing(connection);
}

void RequestReading::leaveLargeQueue(Connection& connection) {
  if (!connection.large) return;
  if (connection.paused) {
    connection.paused = false;
    std::erase(pausedLarge_, &connection);
  }
  connection.large = false;
  budget_.leaveLargeQueue(connection.largeTicket);
}

void RequestReading::resumePaused() {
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
    connections_.watch(*waiting, EPOLLIN);
    waits_.startWaiting(*waiting);
    waits_.startPacing(*waiting);
  }
}

// The request is read to its end: it goes to work once there is room for it.
void RequestReading::requestWhole(Connection& connection) {
  if (!connection.large) {
    budget_.startWork(connection.counted);
  } else if (!budget_.startLargeWork(connection.largeTicket, connection.counted)) {
    notices_.work.reached();
    pauseForRoom(connection);
    return;
  }
  startWork(connection);
}

// The connection's reading is over: it waits for nothing from its client while the answer is made.
void RequestReading::startWork(Connection& connection) {
  connection.phase = Connection::Phase::Answering;
  waits_.stopWaiting(connection);
  waits_.stopPacing(connection);
  connections_.watch(connection, 0);
  connection.largeInWork = connection.large;
  if (connection.paused) std::erase(pausedLarge_, &connection);
  connection.paused = false;
  connection.large = false;  // out of the queue: in work
  handOn_.requestWhole(connection);
}

}  // namespace corvane::app::server
