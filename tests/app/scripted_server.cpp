/*
 * Plays scripted replies over a Unix socket from one background thread, one connection per reply.
 * The constructor is already listening when it starts the thread, so a client can connect as soon
 * as it returns. serve() alone fills requests_, and requests() joins the thread before copying
 * them, so no lock is needed.
 */
#include "app/scripted_server.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "app/jsonrpc/json_value_reader.h"

namespace corvane::testing {
namespace {

// Limits each silence, not the whole exchange: every poll starts the count again.
constexpr int kPatienceMs = 10000;

bool waitReadable(int fd, int timeoutMs) {
  pollfd waiting{fd, POLLIN, 0};
  // A hang-up counts as readable too, and the read that follows then reports the end; a timeout
  // (0) or a failed poll (-1) does not.
  return ::poll(&waiting, 1, timeoutMs) > 0;
}

// The bytes up to the end of the first JSON value (the whole request), or all until the client
// closes or falls silent.
std::string readRequest(int fd) {
  std::string bytes;
  app::jsonrpc::JsonValueScanner scanner;
  char buffer[4096];
  while (scanner.status() == app::jsonrpc::JsonValueScanner::Status::NeedsMore && waitReadable(fd, kPatienceMs)) {
    ssize_t count = ::read(fd, buffer, sizeof buffer);
    // On a close or a read error, the bytes gathered so far still become the recorded request.
    if (count <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(count));
    scanner.feed(std::string_view(buffer, static_cast<std::size_t>(count)));
  }
  return bytes;
}

void waitForClientClose(int fd) {
  char buffer[4096];
  while (waitReadable(fd, kPatienceMs) && ::read(fd, buffer, sizeof buffer) > 0) {
  }
}

}  // namespace

std::vector<std::string> bytewise(const std::string& text) {
  std::vector<std::string> chunks;
  for (char c : text) chunks.emplace_back(1, c);
  return chunks;
}

ScriptedServer::ScriptedServer(const std::string& socketPath, std::vector<ScriptedReply> replies)
    : replies_(std::move(replies)) {
  listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
  ::unlink(socketPath.c_str());
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 8) != 0) {
    ::close(listener_);
    // Without a listener no thread starts, so requests() comes back empty and the destructor has
    // nothing to close.
    listener_ = -1;
    return;
  }
  thread_ = std::thread([this] { serve(); });
}

ScriptedServer::~ScriptedServer() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) ::close(listener_);
}

std::vector<std::string> ScriptedServer::requests() {
  stop_ = true;
  // Once joined, the thread is no longer joinable, so a repeated call or the later destructor
  // passes over this.
  if (thread_.joinable()) thread_.join();
  return requests_;
}

void ScriptedServer::serve() {
  for (const ScriptedReply& reply : replies_) {
    int connection = -1;
    // Connections already made are taken even once the client has finished.
    while (connection < 0) {
      // The short wait lets stop_ be noticed within about 50 ms while no client is pending.
      if (waitReadable(listener_, 50)) {
        connection = ::accept(listener_, nullptr, nullptr);
      } else if (stop_) {
        break;
      }
    }
    if (connection < 0) return;
    requests_.push_back(readRequest(connection));
    // MSG_NOSIGNAL makes a send to a client that has gone fail, where SIGPIPE could end the whole
    // test process.
    for (std::size_t i = 0; i < reply.chunks.size(); ++i) {
      // Gives the client time to read a chunk before the next: three chunks mean two pauses.
      if (i > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
      ::send(connection, reply.chunks[i].data(), reply.chunks[i].size(), MSG_NOSIGNAL);
    }
    // Holding the connection open makes the client find the reply's end from its bytes, not from a
    // close.
    if (!reply.closeAfter) waitForClientClose(connection);
    ::close(connection);
  }
}

}  // namespace corvane::testing
