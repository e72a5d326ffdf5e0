#pragma once

// How one event loop of the socket server ends connections for the sake of the others: one whose
// client has moved nothing for the idle limit, a transfer that moves too little in its window of
// pacing, and those the shared budget picks to give way when a room is full.

#include <list>
#include <optional>

#include "app/server/connection.h"
#include "app/server/connection_control.h"
#include "app/server/loop_waker.h"
#include "app/server/serving_budget.h"

namespace corvane::app::server {

class ConnectionEviction final : public ClientWaits {
 public:
  using Clock = Connection::Clock;

  // What the eviction asks of the rest of the loop.
  class HandOn {
   public:
    // Sends what the connection's client has room for now: what it holds is judged afresh.
    virtual void lookAgain(Connection& connection) = 0;

   protected:
    ~HandOn() = default;
  };

  // `waker` shows the other loops this loop's waits.
  ConnectionEviction(const ServingLimits& limits, ServingBudget& budget, LoopWaker& waker,
                     ConnectionControl& connections, HandOn& handOn);

  void startWaiting(Connection& connection) override;
  void stopWaiting(Connection& connection) override;
  Connection* longestWaiting() const override;
  void startPacing(Connection& connection) override;
  void stopPacing(Connection& connection) override;
  // Closes the connections idle for the idle limit at `now`.
  void closeIdle(Clock::time_point now);
  // Closes the transfers that moved too little in their window.
  void closeTooSlow();
  // Closes the connections asked to give way to others.
  void closeGivingWay();
  // The earliest of when the longest wait reaches the idle limit and when the oldest window of
  // pacing ends; none when nothing waits or is paced.
  std::optional<Clock::time_point> deadline() const;

 private:
  void showOldestIdle();
  // Looks at the answer of a connection first in `queue` before it is judged; whether it still
  // stands there (it is not closed, and no new wait or window has started for it).
  bool staysFirstAfterALook(Connection& connection, const std::list<Connection*>& queue);

  const ServingLimits& limits_;
  ServingBudget& budget_;
  LoopWaker& waker_;
  ConnectionControl& connections_;
  HandOn& handOn_;
  std::list<Connection*> waitingOnClient_;  // oldest wait first, of those that have sent something
  std::list<Connection*> pacing_;           // transfers measured for their pace, oldest window first
};

}  // namespace corvane::app::server
