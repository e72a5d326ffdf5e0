#pragma once

// The bounds within which the socket server serves its clients, so that no client, however
// idle, slow or large, can stall the others or make the server grow without end.

#include <chrono>
#include <cstddef>

namespace corvane::app::server {

struct ServingLimits {
  // How long a client may keep the server waiting for its next request bytes, or for taking its answer.
  std::chrono::milliseconds idleLimit = std::chrono::seconds(60);
  // While the server waits on a client in the middle of a request or an answer, the transfer must
  // move at least `minimumRate` bytes a second over each `rateWindow`: roomy for an editor on a
  // slow machine, short for a client that trickles a byte at a time. One that keeps it may take as
  // long as it needs, until the room it holds is wanted by others.
  std::chrono::milliseconds rateWindow = std::chrono::seconds(20);
  std::size_t minimumRate = std::size_t{16} << 10;
  // The system tells what a client has read of an answer in steps of up to a buffer of its
  // socket: a window may show up to this much less than the client took, and is not held to it.
  std::size_t paceStep = std::size_t{64} << 10;
  // Open connections; past it the one waiting longest on its client is closed to make room, and
  // while every one is being answered, newcomers wait to be accepted until one ends.
  std::size_t maxConnections = 4096;
  // Bytes of whole requests being answered beyond which a large whole request waits for room.
  std::size_t workBytes = std::size_t{64} << 20;
  // Bytes of requests not yet whole (or whole and waiting for room in work) beyond which a large
  // request stops being read for a while: twice the largest request, so that no one client
  // stopping short of the end of one holds the others back.
  std::size_t readingBytes = std::size_t{128} << 20;
  // A client that has sent less than `stallBytes` of its request over the last `stallLimit`, with
  // nothing it sent waiting to be read, keeps the server waiting: longer than the pauses of a client
  // that sends as fast as the server reads, and far above the pace of one that trickles, however
  // evenly it spreads its bytes. When the room for requests being read is full, only such a client
  // gives way.
  std::chrono::milliseconds stallLimit{250};
  std::size_t stallBytes = std::size_t{64} << 10;
  // A request this large counts as large: smaller ones never wait for room.
  std::size_t largeRequestBytes = std::size_t{64} << 10;
  // A request smaller than this (a query, not a text to lint nor a batch of them) goes to the
  // workers ahead of larger ones, and is answered even while the answers unread together are over
  // their bound: its answer is one piece, made at once, and it never waits behind large ones.
  std::size_t smallRequestBytes = std::size_t{4} << 10;
  // Answer bytes the client has not read (unsent, or sent and held by the system until read) of
  // one connection, and of all together, beyond which a batch waits for its client to read before
  // it answers more of its elements, and, past the second, every answer waits.
  std::size_t unreadPerConnection = std::size_t{4} << 20;
  std::size_t unreadTotal = std::size_t{256} << 20;
  // A connection starts with a send buffer of at most its share of `unreadTotal` (by
  // `maxConnections`). The send buffer given to a connection whose client reads an answer that
  // does not fit the one it has, so that a large answer goes out in one pass rather than in a
  // round trip with the client per default buffer (each a wake-up of both); and the most all such
  // buffers may hold together.
  std::size_t largeSendBuffer = std::size_t{4} << 20;
  std::size_t largeSendBuffersTotal = std::size_t{64} << 20;
  // Bytes of closed connections after which the memory they held goes back to the system, as it
  // does once no client is left.
  std::size_t giveBackStep = std::size_t{32} << 20;
  // Event loops, each on its own thread, among which connections are shared; 0 for one per two
  // cores, at most four.
  int eventLoops = 0;
  // Threads answering requests; 0 for one per core not taken by a loop, at least one, so that a
  // loop never waits for a core behind busy workers while clients wait for it.
  int workers = 0;
};

}  // namespace corvane::app::server
