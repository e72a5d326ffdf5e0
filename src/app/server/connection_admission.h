#pragma once

// How one event loop of the socket server admits connections: it accepts from the shared listener
// a turn's worth at a time (backing off while the system has no descriptors or memory to spare),
// makes room for a newcomer when the server holds the most connections it keeps by closing the one
// waiting longest on its client, here or in another loop, holds the newcomer back while no
// connection can make room, and keeps apart the connections that have sent nothing yet.

#include <chrono>
#include <list>
#include <optional>
#include <string>

#include "app/server/connection.h"
#include "app/server/connection_control.h"
#include "app/server/limit_notice.h"
#include "app/server/loop_waker.h"
#include "app/server/serving_budget.h"
#include "app/server/unix_socket.h"

namespace corvane::app::server {

class ConnectionAdmission {
 public:
  using Clock = Connection::Clock;

  // What the admission asks of the rest of the loop.
  class HandOn {
   public:
    // Starts or stops hearing of connections waiting on the shared listener; whether it hears of them.
    virtual bool watchListener(bool on) = 0;
    // A connection accepted: the loop keeps it and starts reading its request.
    virtual void admitted(ConnectionPtr connection) = 0;

   protected:
    ~HandOn() = default;
  };

  // Where connections come from and what it tells when they cannot be taken.
  struct Listening {
    const FileDescriptor& listener;
    const std::string& path;  // named by a failure to accept
    LimitNotice& acceptNotice;
    LimitNotice& connectionNotice;
  };

  // `waker` stands for this loop among the loops, as the owner of its connections' claims.
  ConnectionAdmission(const ServingLimits& limits, ServingBudget& budget, LoopWaker& waker, Listening listening,
                      ConnectionControl& connections, const ClientWaits& waits, HandOn& handOn);

  // Starts or stops watching the shared listener.
  void watchListener(bool on);
  bool listenerWatched() const { return listenerWatched_; }
  // Watches the listener again once the back-off after a failed accept has passed, or once there
  // is room for the newcomer held back.
  void retryAcceptIfDue();
  // Accepts the connections waiting on the listener, a turn's worth at most: the loop's other
  // work, the closing of connections already answered among it, goes on between turns.
  void acceptWaiting();
  // Closes what other loops claimed of this one's connections for their newcomers.
  void closeAsked();
  // The connection is no longer one that has sent nothing: its first byte came, or it closes.
  void removeUnstarted(Connection& connection);
  // Closes the connections that have sent nothing for the idle limit.
  void closeIdleUnstarted(Clock::time_point now);
  // The earliest of when the oldest connection that has sent nothing reaches the idle limit and
  // when accepting, or admitting the newcomer held back, is tried again; none when neither is due.
  std::optional<Clock::time_point> deadline() const;

 private:
  // An accepted connection of the server's user, waiting for room.
  struct Newcomer {
    FileDescriptor socket;
    int process = 0;
  };
  bool makeRoomForOneMore();
  void admit(Newcomer newcomer);
  // Keeps the newcomer unread, and stops accepting, until room is made for it.
  void holdBack(Newcomer newcomer);
  void closeClaimedIdle();
  void closeClaimedWaiting(Clock::time_point askedAt);

  const ServingLimits& limits_;
  ServingBudget& budget_;
  LoopWaker& waker_;
  Listening listening_;
  ConnectionControl& connections_;
  const ClientWaits& waits_;
  HandOn& handOn_;
  std::list<Connection*> unstarted_;  // the ones that have sent nothing yet, oldest first
  // Accepted while every connection was being answered: its client waits, its request unread,
  // rather than being closed unanswered.
  std::optional<Newcomer> heldBack_;
  bool listenerWatched_ = false;
  std::chrono::milliseconds acceptBackOff_;
  Clock::time_point acceptAgainAt_;
};

}  // namespace corvane::app::server
