#pragma once

// What a policy of an event loop may do with a connection beyond its own queue: the loop passes
// this in, and keeps to itself how connections are watched, kept and let go.

#include <cstdint>

#include "app/server/connection.h"

namespace corvane::app::server {

class ConnectionControl {
 public:
  // Asks for the connection's `events` (none: it stays registered, with nothing asked).
  virtual void watch(Connection& connection, std::uint32_t events) = 0;
  // Hears nothing more of the connection until it is watched again.
  virtual void forget(Connection& connection) = 0;
  // Lets go of everything the connection holds, in the budget and in every policy's queue.
  virtual void close(Connection& connection) = 0;
  // The connection, shared with work that outlives the loop's turn.
  virtual ConnectionPtr share(Connection& connection) = 0;
  // The open connection of this loop that the shared budget names by `holder`; none once closed.
  virtual Connection* find(const void* holder) = 0;

 protected:
  ~ConnectionControl() = default;
};

// The waits on clients that the eviction judges: the other policies say when the server starts
// and stops waiting on a client, and when a transfer's pace is measured.
class ClientWaits {
 public:
  // The server waits for the client from now on: the connection goes last among those waiting.
  virtual void startWaiting(Connection& connection) = 0;
  virtual void stopWaiting(Connection& connection) = 0;
  // Measures the pace of the transfer under way, from now on.
  virtual void startPacing(Connection& connection) = 0;
  virtual void stopPacing(Connection& connection) = 0;
  // The connection waiting longest on its client; none when none waits.
  virtual Connection* longestWaiting() const = 0;

 protected:
  ~ClientWaits() = default;
};

}  // namespace corvane::app::server
