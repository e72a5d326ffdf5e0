#pragma once

// The listening side of the socket server: one event loop accepts connections, reads requests
// and writes answers without blocking, and a pool of workers (one per core) answers each request
// once it is complete. A client that is idle, slow to send or slow to read holds no worker.

#include <sys/epoll.h>

#include <atomic>
#include <chrono>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/server/connection.h"
#include "app/server/limit_notice.h"
#include "app/server/rpc_method.h"
#include "app/server/serving_limits.h"
#include "app/server/unix_socket.h"
#include "services/threads/background_workers.h"

namespace corvane::app::server {

class SocketServer {
 public:
  // Serves `listener`, which must outlive this server.
  SocketServer(const FileDescriptor& listener, std::string path,
               std::shared_ptr<const std::vector<MethodRegistration>> table, ServingLimits limits = {});
  ~SocketServer();
  SocketServer(const SocketServer&) = delete;
  SocketServer& operator=(const SocketServer&) = delete;

  // Serves until stop(). Accept failures that pass (a signal, an aborted connection, descriptors
  // or memory exhausted for the moment) are retried after a short back-off; any other failure
  // throws services::IoError.
  void run();
  // Ends run() soon; callable from any thread.
  void stop();

 private:
  struct Work;
  using Clock = Connection::Clock;
  using ConnectionPtr = std::shared_ptr<Connection>;

  void acceptAll();
  bool makeRoomForOneMore();
  void onConnectionEvent(Connection& connection, std::uint32_t events);
  void readRequest(Connection& connection);
  bool mustWaitForRoom(const Connection& connection) const;
  void startWork(Connection& connection);
  void answer(const std::shared_ptr<Work>& work);
  void onNotices();
  void flush(Connection& connection);
  bool enlargeSendBuffer(Connection& connection);
  void resumeParked(Connection& connection);
  void releaseWork(Connection& connection);
  void leaveLargeQueue(Connection& connection);
  void resumePaused();
  void close(Connection& connection);
  void closeIdle();
  int nextTimeout() const;

  void watch(Connection& connection, std::uint32_t events);
  void startWaiting(Connection& connection);
  void stopWaiting(Connection& connection);
  void notify(ConnectionPtr connection);
  void submit(std::function<void()> job);

  const FileDescriptor& listener_;
  std::string path_;
  std::shared_ptr<const std::vector<MethodRegistration>> table_;
  ServingLimits limits_;
  FileDescriptor epoll_;
  FileDescriptor wake_;
  std::atomic<bool> stopping_ = false;

  std::unordered_map<Connection*, ConnectionPtr> connections_;
  std::vector<ConnectionPtr> closedThisTurn_;  // kept until the turn's events are handled
  std::list<Connection*> waitingOnClient_;     // oldest wait first
  std::list<Connection*> largeRequests_;       // being read, in arrival order
  std::vector<Connection*> parkedForTotal_;    // parked work waiting for unread answers to drain
  std::size_t workBytes_ = 0;
  int largeInWork_ = 0;  // large requests being answered
  std::atomic<std::size_t> unreadTotal_ = 0;
  std::size_t largeSendBuffers_ = 0;  // bytes of send buffers beyond the default ones

  bool listenerWatched_ = true;
  std::chrono::milliseconds acceptBackOff_;
  Clock::time_point acceptAgainAt_;

  LimitNotice connectionNotice_;
  LimitNotice workNotice_;
  LimitNotice unreadNotice_;
  LimitNotice acceptNotice_;

  std::mutex noticesMutex_;
  std::vector<ConnectionPtr> notices_;  // connections whose answers have news for the loop
  std::atomic<bool> wakePending_ = false;

  std::unique_ptr<services::BackgroundWorkers> workers_;  // last: its threads end before the rest goes
};

// Serves `listener` with a SocketServer for ever.
[[noreturn]] void acceptConnections(const FileDescriptor& listener, const std::string& path,
                                    std::shared_ptr<const std::vector<MethodRegistration>> table);

}  // namespace corvane::app::server
