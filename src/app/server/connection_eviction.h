#pragma once

// How one event loop of the socket server ends connections for the sake of the others: one whose
// client has moved nothing for the idle limit, a transfer that moves too little in its window of
// pacing, and those the shared budget picks to give way when a room is full.

#include <list>
#include <optional>

#include "app/server/connection.h"
#include "app/server/serving_budget.h"

namespace corvane::app::server {

class EventLoop;

class ConnectionEviction {
 public:
  using Clock = Connection::Clock;

  explicit ConnectionEviction(EventLoop& loop);

  // The server waits for the client from now on: the connection goes last among those waiting.
  void startWaiting(Connection& connection);
  void stopWaiting(Connection& connection);
  // The connection waiting longest on its client; none when none waits.
  Connection* longestWaiting() const;
  // Measures the pace of the transfer under way, from now on.
  void startPacing(Connection& connection);
  void stopPacing(Connection& connection);
  // Closes the connections idle for the idle limit.
  void closeIdle();
  // Closes the transfers that moved too little in their window.
  void closeTooSlow();
  // Closes the connections asked to give way to others.
  void closeGivingWay();
  // The earliest of when the longest wait reaches the idle limit and when the oldest window of
  // pacing ends; none when nothing waits or is paced.
  std::optional<Clock::time_point> deadline() const;

 private:
  void showOldestIdle();

  EventLoop& loop_;
  const ServingLimits& limits_;
  ServingBudget& budget_;
  std::list<Connection*> waitingOnClient_;  // oldest wait first, of those that have sent something
  std::list<Connection*> pacing_;           // transfers measured for their pace, oldest window first
};

}  // namespace corvane::app::server
