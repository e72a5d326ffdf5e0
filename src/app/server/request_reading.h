#pragma once

// How one event loop of the socket server reads requests: a few chunks of one connection at a
// time, counted as being read; a large request's reading pauses while the room for requests
// being read or in work is full and resumes when there is room; a whole request goes to work.

#include <cstdint>
#include <optional>
#include <vector>

#include "app/server/connection.h"
#include "app/server/connection_control.h"
#include "app/server/limit_notice.h"
#include "app/server/loop_waker.h"
#include "app/server/serving_budget.h"

namespace corvane::app::server {

class RequestReading {
 public:
  // What the reading asks of the rest of the loop.
  class HandOn {
   public:
    // The request's first byte has come: its connection is no longer one that has sent nothing.
    virtual void requestBegun(Connection& connection) = 0;
    // The request is read to its end (or refused before it) and has room in work: it is answered.
    virtual void requestWhole(Connection& connection) = 0;

   protected:
    ~HandOn() = default;
  };

  // What it tells when a room is full.
  struct Notices {
    LimitNotice& reading;
    LimitNotice& work;
  };

  // `waker` stands for this loop in the queue of large requests.
  RequestReading(const ServingLimits& limits, ServingBudget& budget, LoopWaker& waker, Notices notices,
                 ConnectionControl& connections, ClientWaits& waits, HandOn& handOn);

  // A connection newly admitted: its request is read from now on.
  void begin(Connection& connection);
  // An event of a connection whose request is still being read.
  void onEvent(Connection& connection, std::uint32_t events);
  // Reads what the client has sent, a few chunks at most before the others get their turn.
  void read(Connection& connection);
  // Resumes the large requests paused for room, as far as there is room for them.
  void resumePaused();
  // A large request closed while it is read: out of the queue of large requests.
  void leaveLargeQueue(Connection& connection);
  // While requests are paused for room, looks now and then for a client that keeps the server
  // waiting, to give way to them: one that trickles is found between the bytes it sends.
  void seekRoomIfDue();
  // When the next look is due; none while no request is paused.
  std::optional<Connection::Clock::time_point> deadline() const;

 private:
  bool mustWaitForRoom(Connection& connection);
  void pauseForRoom(Connection& connection);
  void requestWhole(Connection& connection);
  void startWork(Connection& connection);

  const ServingLimits& limits_;
  ServingBudget& budget_;
  LoopWaker& waker_;
  Notices notices_;
  ConnectionControl& connections_;
  ClientWaits& waits_;
  HandOn& handOn_;
  std::vector<Connection*> pausedLarge_;  // large requests whose reading waits for room
  Connection::Clock::time_point nextSeek_;
};

}  // namespace corvane::app::server
