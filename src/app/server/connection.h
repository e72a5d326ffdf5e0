#pragma once

// One client connection of the socket server: one request read, one answer written. The event
// loop serving it owns all of it but the answer queue, which it shares with the worker making the answer.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <list>
#include <memory>

#include "app/jsonrpc/json_value_reader.h"
#include "app/server/answer_queue.h"
#include "app/server/serving_budget.h"
#include "app/server/transfer_pace.h"
#include "app/server/unix_socket.h"

namespace corvane::app::server {

inline constexpr const char* kConnectionName = "socket connection";

struct Connection {
  enum class Phase : std::uint8_t { Reading, Answering, Closed };
  using Clock = std::chrono::steady_clock;

  Connection(FileDescriptor connected, std::atomic<std::size_t>& unreadTotal)
      : socket(std::move(connected)), answers(unreadTotal) {}

  FileDescriptor socket;
  int process = 0;  // of the client, named when the server closes the connection
  Phase phase = Phase::Reading;
  jsonrpc::JsonValueScanner scanner;
  bool started = false;      // a byte of the request has come
  std::size_t counted = 0;   // request bytes counted as in work
  bool large = false;        // in the queue of large requests, with this ticket
  ServingBudget::LargeTicket largeTicket;
  bool largeInWork = false;  // a large request, being answered
  bool answering = false;    // among the connections being answered, with this ticket
  ServingBudget::UnreadTicket unreadTicket;
  bool paused = false;       // reading waits for room
  std::size_t sendBuffer = 0;       // the send buffer it started with
  std::size_t largeSendBuffer = 0;  // bytes of the send buffer beyond the default, counted in the server's total
  std::uint32_t watched = 0;  // the events asked of epoll
  bool registered = false;
  // Since when the server waits for the client, while it does.
  Clock::time_point since;
  std::list<Connection*>::iterator waitEntry;
  bool waiting = false;
  // Among the connections with nothing sent yet, oldest first, while this one is; those wait apart
  // from the others, since the one waiting longest of them all is claimed on its own.
  std::list<Connection*>::iterator unstartedEntry;
  ServingBudget::IdleTicket idleTicket;
  // The pace of the request or answer under way, and its place among those measured, while the
  // server waits on the client in the middle of one.
  TransferPace pace;
  std::list<Connection*>::iterator paceEntry;
  std::atomic<bool> abandoned = false;  // closed: its answer is no longer wanted
  bool refused = false;   // its request was refused before its end: closed once the refusal is sent
  bool draining = false;  // the answer is all sent, the client has yet to read it
  std::size_t drainQueued = 0;  // of it, what the client had yet to read at the last look
  AnswerQueue answers;
};

using ConnectionPtr = std::shared_ptr<Connection>;

}  // namespace corvane::app::server
