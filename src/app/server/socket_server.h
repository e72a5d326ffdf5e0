#pragma once

// The listening side of the socket server: a few event loops, each on its own thread, accept
// connections, read requests and write answers without blocking, and a pool of workers (one per
// core) answers each request once it is complete. A client that is idle, slow to send or slow to
// read holds no worker, and the bounds of the server hold for all the loops together.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/server/event_loop.h"
#include "app/server/rpc_method.h"
#include "app/server/serving_limits.h"
#include "app/server/unix_socket.h"
#include "services/threads/background_workers.h"

namespace corvane::app::server {

class SocketServer {
 public:
  // Serves `listener`, which must outlive this server. `atRest` lets go of what the server keeps
  // only while it has clients, once none is left (see MemoryGiveBack).
  SocketServer(const FileDescriptor& listener, std::string path,
               std::shared_ptr<const std::vector<MethodRegistration>> table, ServingLimits limits = {},
               std::function<void()> atRest = {});
  ~SocketServer();
  SocketServer(const SocketServer&) = delete;
  SocketServer& operator=(const SocketServer&) = delete;

  // Serves until stop(), the first loop on the calling thread. Accept failures that pass (a
  // signal, an aborted connection, descriptors or memory exhausted for the moment) are retried
  // after a short back-off; any other failure of a loop throws services::IoError here, once the
  // other loops have stopped.
  void run();
  // Ends run() soon; callable from any thread.
  void stop();
  // How often the memory of closed connections went back to the system.
  std::size_t memoryGivenBack() const { return shared_.giveBack.givenBack(); }

 private:
  ServingShared shared_;
  std::vector<std::unique_ptr<EventLoop>> loops_;
  std::unique_ptr<services::BackgroundWorkers> workers_;  // last: its threads end before the rest goes
};

// Serves `listener` with a SocketServer for ever.
[[noreturn]] void acceptConnections(const FileDescriptor& listener, const std::string& path,
                                    std::shared_ptr<const std::vector<MethodRegistration>> table,
                                    std::function<void()> atRest = {});

}  // namespace corvane::app::server
