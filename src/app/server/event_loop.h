#pragma once

// One event loop of the socket server: on its own thread it accepts connections from the shared
// listener, reads their requests and writes their answers without blocking, and hands each whole
// request to the shared workers. A client that is idle, slow to send or slow to read holds no
// worker, and no loop copies the answers of every client alone.

#include <sys/epoll.h>

#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/server/connection.h"
#include "app/server/limit_notice.h"
#include "app/server/loop_waker.h"
#include "app/server/memory_give_back.h"
#include "app/server/rpc_method.h"
#include "app/server/serving_budget.h"
#include "app/server/serving_limits.h"
#include "app/server/unix_socket.h"
#include "services/threads/background_workers.h"

namespace corvane::app::server {

// What every loop of one server shares; it outlives them.
struct ServingShared {
  ServingShared(const FileDescriptor& listener, std::string path,
                std::shared_ptr<const std::vector<MethodRegistration>> table, const ServingLimits& limits);

  const FileDescriptor& listener;
  const std::string path;
  const std::shared_ptr<const std::vector<MethodRegistration>> table;
  const ServingLimits limits;
  ServingBudget budget;
  LimitNotice connectionNotice;
  LimitNotice workNotice;
  LimitNotice readingNotice;
  LimitNotice unreadNotice;
  LimitNotice acceptNotice;
  MemoryGiveBack giveBack;
  services::BackgroundWorkers* workers = nullptr;
};

class EventLoop {
 public:
  // Watches the shared listener; throws services::IoError when it cannot.
  explicit EventLoop(ServingShared& shared);
  ~EventLoop();
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  LoopWaker& waker() { return waker_; }

  // Serves until stop(). Accept failures that pass (a signal, an aborted connection, descriptors
  // or memory exhausted for the moment) are retried after a short back-off; any other failure
  // throws services::IoError.
  void run();
  // Ends run() soon; callable from any thread.
  void stop() { waker_.wake(LoopWaker::kStop); }
  // Drops the work parked by its connections, once no worker runs any more.
  void dropParkedWork();

 private:
  struct Work;
  using Clock = Connection::Clock;
  using ConnectionPtr = std::shared_ptr<Connection>;

  void onNews(unsigned news);
  void watchListener(bool on);
  void acceptAll();
  bool makeRoomForOneMore();
  void closeClaimedIdle();
  void removeUnstarted(Connection& connection);
  void closeClaimedWaiting(Clock::time_point askedAt);
  void closeAsked();
  void onConnectionEvent(Connection& connection, std::uint32_t events);
  void readRequest(Connection& connection);
  bool mustWaitForRoom(Connection& connection);
  void pauseForRoom(Connection& connection);
  void requestWhole(Connection& connection);
  void startWork(Connection& connection);
  // Reads the request's value; whether it is one.
  bool startAnswering(Work& work);
  void answer(const std::shared_ptr<Work>& work);
  void onAnswers();
  void flush(Connection& connection);
  // Flushes a connection that stands first in `queue` before it is judged; whether it still stands
  // there (it is not closed, and no new wait or window has started for it).
  bool flushStaysFirst(Connection& connection, const std::list<Connection*>& queue);
  std::size_t startSendBuffer(int fd) const;
  bool enlargeSendBuffer(Connection& connection);
  void resumeParked(Connection* connection);
  void releaseWork(Connection& connection);
  void leaveLargeQueue(Connection& connection);
  void resumePaused();
  void close(Connection& connection);
  void closeIdle();
  void startPacing(Connection& connection);
  void stopPacing(Connection& connection);
  void closeTooSlow();
  void closeGivingWay();
  int nextTimeout() const;

  void watch(Connection& connection, std::uint32_t events);
  void startWaiting(Connection& connection);
  void stopWaiting(Connection& connection);
  void showOldestIdle();
  void notify(ConnectionPtr connection);
  // Hands `job`, which answers `connection`, to the workers (ahead of those waiting when `first`);
  // should that fail, the answer fails.
  void submit(const ConnectionPtr& connection, std::function<void()> job, bool first = false);

  ServingShared& shared_;
  const ServingLimits& limits_;
  ServingBudget& budget_;
  FileDescriptor epoll_;
  LoopWaker waker_;
  bool stopping_ = false;

  std::unordered_map<Connection*, ConnectionPtr> connections_;
  std::vector<ConnectionPtr> closedThisTurn_;  // kept until the turn's events are handled
  std::list<Connection*> waitingOnClient_;     // oldest wait first, of those that have sent something
  std::list<Connection*> unstarted_;           // the ones that have sent nothing yet, oldest first
  std::list<Connection*> pacing_;              // transfers measured for their pace, oldest window first
  std::vector<Connection*> pausedLarge_;       // large requests whose reading waits for room
  std::vector<Connection*> parkedForUnread_;   // parked work waiting for unread answers to drain

  bool listenerWatched_ = false;
  std::chrono::milliseconds acceptBackOff_;
  Clock::time_point acceptAgainAt_;

  std::mutex answersMutex_;
  std::vector<ConnectionPtr> answers_;  // connections whose answers have news for the loop
};

}  // namespace corvane::app::server
