/*
 * Builds the event loops and the worker pool around one shared state, then runs the loops until
 * all have ended. The constructor registers each loop's waker with the shared budget and publishes
 * the pool, so both are in place before run() starts a loop. A failure in one loop stops the rest,
 * and its exception leaves run() only after the other threads are joined.
 */
#include "app/server/socket_server.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <stdexcept>
#include <thread>

#include "services/io/io_error.h"
#include "services/project/processor_count.h"

namespace corvane::app::server {

namespace {

// One loop copies answers and wakes clients for a few busy cores at most; more loops than that
// only wake one another.
constexpr int kCoresPerLoop = 2;
constexpr int kMostLoops = 4;

int loopCount(const ServingLimits& limits, int cores) {
  if (limits.eventLoops > 0) return limits.eventLoops;
  // 1 core gives 0, raised to 1 loop; 6 cores give 3; 16 give 8, cut to 4.
  return std::clamp(cores / kCoresPerLoop, 1, kMostLoops);
}

}  // namespace

SocketServer::SocketServer(const FileDescriptor& listener, std::string path,
                           std::shared_ptr<const std::vector<MethodRegistration>> table, ServingLimits limits,
                           std::function<void()> atRest)
    : shared_(listener, std::move(path), std::move(table), limits) {
  shared_.giveBack.atRest(std::move(atRest));
  int flags = ::fcntl(listener.get(), F_GETFL);
  // The loops share this listener, so accept must not block one that finds no connection left.
  if (flags < 0 || ::fcntl(listener.get(), F_SETFL, flags | O_NONBLOCK) != 0)
    throw services::IoError(shared_.path, "fcntl", errno);
  const int cores = services::processorCount();
  const int loops = loopCount(limits, cores);
  for (int i = loops; i > 0; --i) {
    loops_.push_back(std::make_unique<EventLoop>(shared_));
    shared_.budget.addLoop(loops_.back()->waker());
  }
  // By default 8 cores get 4 loops and 4 workers; a single core leaves 0, raised below to 1.
  int workers = limits.workers > 0 ? limits.workers : cores - loops;
  workers_ = std::make_unique<services::BackgroundWorkers>(static_cast<std::size_t>(std::max(workers, 1)));
  shared_.workers = workers_.get();
}

SocketServer::~SocketServer() {
  workers_.reset();  // no job runs from here on
  // A parked job holds its connection, so it is dropped here, once no worker is left to park
  // another.
  for (auto& loop : loops_) loop->dropParkedWork();
}

void SocketServer::stop() {
  for (auto& loop : loops_) loop->stop();
}

void SocketServer::run() {
  std::exception_ptr failure;
  std::mutex failureMutex;
  auto serve = [&](EventLoop& loop) {
    try {
      loop.run();
    } catch (...) {
      {
        std::lock_guard lock(failureMutex);
        if (!failure) failure = std::current_exception();
      }
      stop();  // one loop failing ends the server, as the single loop did
    }
  };
  std::vector<std::thread> others;
  auto joinOthers = [&] {
    for (std::thread& other : others) other.join();
  };
  try {
    for (std::size_t i = 1; i < loops_.size(); ++i) others.emplace_back([&, i] { serve(*loops_[i]); });
  } catch (...) {
    stop();  // the loops started must end before what they use goes
    joinOthers();
    throw;
  }
  // serve() keeps a loop's exception to itself, so the join below is still reached.
  serve(*loops_.front());
  joinOthers();
  if (failure) std::rethrow_exception(failure);
}

void acceptConnections(const FileDescriptor& listener, const std::string& path,
                       std::shared_ptr<const std::vector<MethodRegistration>> table, std::function<void()> atRest) {
  SocketServer server(listener, path, std::move(table), {}, std::move(atRest));
  server.run();
  throw std::logic_error("the socket server stopped");
}

}  // namespace corvane::app::server
