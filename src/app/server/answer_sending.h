#pragma once

// How one event loop of the socket server sends answers: what the worker left unsent goes out as
// the client reads, with a larger send buffer for a client that reads, and work parked while its
// client or all clients together have too much unread goes on once they have read.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/server/connection.h"
#include "app/server/connection_control.h"
#include "app/server/limit_notice.h"
#include "app/server/loop_waker.h"
#include "app/server/serving_budget.h"

namespace corvane::app::server {

class AnswerSending {
 public:
  using Clock = Connection::Clock;

  // What the sending asks of the rest of the loop.
  class HandOn {
   public:
    // The answer is all made: its request no longer counts as in work.
    virtual void workDone(Connection& connection) = 0;
    // Work parked until the client read goes on with `job`.
    virtual void workResumes(Connection& connection, std::function<void()> job) = 0;

   protected:
    ~HandOn() = default;
  };

  // `waker` shows the other loops that this one holds work parked until unread answers drain.
  AnswerSending(const ServingLimits& limits, ServingBudget& budget, LoopWaker& waker, LimitNotice& unreadNotice,
                ConnectionControl& connections, ClientWaits& waits, HandOn& handOn);

  // An event of a connection being answered.
  void onEvent(Connection& connection, std::uint32_t events);
  // Sends what the client has room for, and lets the connection go once its answer is all read.
  void flush(Connection& connection);
  // The send buffer a new connection starts with, set on its socket.
  std::size_t startSendBuffer(int fd) const;
  // Work parked by `connection` (none: only what waits for unread answers to drain) goes on if its
  // client has caught up and all answers unread together are within their bound.
  void resumeParked(Connection* connection);
  // The same for the work parked until unread answers drain, if there is any.
  void resumeParkedIfAny();
  // The connection closes: its parked work waits no more.
  void forgetParked(Connection& connection);
  // When work parked until unread answers drain is looked at again, should no other loop wake
  // this one; none when none is parked.
  std::optional<Clock::time_point> deadline() const;

 private:
  bool enlargeSendBuffer(Connection& connection);

  const ServingLimits& limits_;
  ServingBudget& budget_;
  LoopWaker& waker_;
  LimitNotice& unreadNotice_;
  ConnectionControl& connections_;
  ClientWaits& waits_;
  HandOn& handOn_;
  std::vector<Connection*> parkedForUnread_;  // parked work waiting for unread answers to drain
};

}  // namespace corvane::app::server
