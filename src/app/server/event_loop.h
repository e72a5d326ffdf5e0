#pragma once

// One event loop of the socket server: on its own thread it accepts connections from the shared
// listener, reads their requests and writes their answers without blocking, and hands each whole
// request to the shared workers. A client that is idle, slow to send or slow to read holds no
// worker, and no loop copies the answers of every client alone.

#include <sys/epoll.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/server/answer_sending.h"
#include "app/server/connection.h"
#include "app/server/connection_admission.h"
#include "app/server/connection_control.h"
#include "app/server/connection_eviction.h"
#include "app/server/limit_notice.h"
#include "app/server/loop_waker.h"
#include "app/server/memory_give_back.h"
#include "app/server/request_reading.h"
#include "app/server/rpc_method.h"
#include "app/server/serving_budget.h"
#include "app/server/serving_limits.h"
#include "app/server/unix_socket.h"
#include "app/server/work_hand_off.h"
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

// The loop keeps its connections and their watch, and serves them by five policies, each with
// its own queue: each reads and changes only what it is passed (what it may watch, close or hand
// on), and the loop hands on from one to the next.
class EventLoop final : private ConnectionControl,
                        private ConnectionAdmission::HandOn,
                        private RequestReading::HandOn,
                        private WorkHandOff::HandOn,
                        private AnswerSending::HandOn,
                        private ConnectionEviction::HandOn {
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
  using Clock = Connection::Clock;
  // What epoll tells of the shared listener with.
  static constexpr void* kListenerTag = nullptr;

  void onNews(unsigned news);
  void onConnectionEvent(Connection& connection, std::uint32_t events);
  int nextTimeout() const;

  // What the policies may do with connections.
  void watch(Connection& connection, std::uint32_t events) override;
  void forget(Connection& connection) override;
  void close(Connection& connection) override;
  ConnectionPtr share(Connection& connection) override;
  Connection* find(const void* holder) override;
  // What the policies hand on, each to the next.
  bool watchListener(bool on) override;
  void admitted(ConnectionPtr connection) override;
  void requestBegun(Connection& connection) override;
  void requestWhole(Connection& connection) override;
  void answerNews(Connection& connection) override;
  void workDone(Connection& connection) override;
  void workResumes(Connection& connection, std::function<void()> job) override;
  void lookAgain(Connection& connection) override;

  ServingShared& shared_;
  const ServingLimits& limits_;
  ServingBudget& budget_;
  FileDescriptor epoll_;
  LoopWaker waker_;
  bool stopping_ = false;

  std::unordered_map<const void*, ConnectionPtr> connections_;
  std::vector<ConnectionPtr> closedThisTurn_;  // kept until the turn's events are handled

  ConnectionEviction eviction_;
  ConnectionAdmission admission_;
  RequestReading reading_;
  AnswerSending sending_;
  WorkHandOff handOff_;
};

}  // namespace corvane::app::server
