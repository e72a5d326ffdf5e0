#pragma once

// How one event loop of the socket server reads requests: a few chunks of one connection at a
// time, counted as being read; a large request's reading pauses while the room for requests
// being read or in work is full and resumes when there is room; a whole request goes to work.

#include <cstdint>
#include <vector>

#include "app/server/connection.h"
#include "app/server/serving_budget.h"

namespace corvane::app::server {

class EventLoop;

class RequestReading {
 public:
  explicit RequestReading(EventLoop& loop);

  // An event of a connection whose request is still being read.
  void onEvent(Connection& connection, std::uint32_t events);
  // Reads what the client has sent, a few chunks at most before the others get their turn.
  void read(Connection& connection);
  // Resumes the large requests paused for room, as far as there is room for them.
  void resumePaused();
  // A large request closed while it is read: out of the queue of large requests.
  void leaveLargeQueue(Connection& connection);

 private:
  bool mustWaitForRoom(Connection& connection);
  void pauseForRoom(Connection& connection);
  void requestWhole(Connection& connection);
  void startWork(Connection& connection);

  EventLoop& loop_;
  const ServingLimits& limits_;
  ServingBudget& budget_;
  std::vector<Connection*> pausedLarge_;  // large requests whose reading waits for room
};

}  // namespace corvane::app::server
