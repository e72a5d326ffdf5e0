#pragma once

// How one event loop of the socket server admits connections: it accepts from the shared listener
// (backing off while the system has no descriptors or memory to spare), makes room for a newcomer
// when the server holds the most connections it keeps by closing the one waiting longest on its
// client, here or in another loop, and keeps apart the connections that have sent nothing yet.

#include <chrono>
#include <list>
#include <optional>

#include "app/server/connection.h"
#include "app/server/serving_budget.h"

namespace corvane::app::server {

class EventLoop;

class ConnectionAdmission {
 public:
  using Clock = Connection::Clock;

  explicit ConnectionAdmission(EventLoop& loop);

  // Starts or stops watching the shared listener.
  void watchListener(bool on);
  bool listenerWatched() const { return listenerWatched_; }
  // Watches the listener again once the back-off after a failed accept has passed.
  void retryAcceptIfDue();
  // Accepts every connection waiting on the listener.
  void acceptAll();
  // Closes what other loops claimed of this one's connections for their newcomers.
  void closeAsked();
  // The connection is no longer one that has sent nothing: its first byte came, or it closes.
  void removeUnstarted(Connection& connection);
  // Closes the connections that have sent nothing for the idle limit.
  void closeIdleUnstarted(Clock::time_point now);
  // The earliest of when the oldest connection that has sent nothing reaches the idle limit and
  // when accepting is tried again; none when neither is due.
  std::optional<Clock::time_point> deadline() const;

 private:
  bool makeRoomForOneMore();
  void closeClaimedIdle();
  void closeClaimedWaiting(Clock::time_point askedAt);

  EventLoop& loop_;
  const ServingLimits& limits_;
  ServingBudget& budget_;
  std::list<Connection*> unstarted_;  // the ones that have sent nothing yet, oldest first
  bool listenerWatched_ = false;
  std::chrono::milliseconds acceptBackOff_;
  Clock::time_point acceptAgainAt_;
};

}  // namespace corvane::app::server
