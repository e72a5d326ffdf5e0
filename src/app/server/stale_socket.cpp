#include "app/server/stale_socket.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <variant>

#include <nlohmann/json.hpp>

#include "app/jsonrpc/remote_call.h"
#include "app/jsonrpc/remote_methods.h"
#include "services/io/io_error.h"

namespace corvane::app::server {

namespace {

using jsonrpc::RpcConnection;

// A connection to whatever listens at `path`; none when it refuses (a leftover of a server that
// ended: its file is removed) or cannot be made, which leaves the file to the bind, which then says
// why the path cannot be served.
std::optional<RpcConnection> connectionTo(const std::string& path, bool removeRefused) {
  try {
    return std::make_optional<RpcConnection>(path);
  } catch (const services::IoError& failure) {
    if (removeRefused && failure.errorNumber() == ECONNREFUSED) ::unlink(path.c_str());
  } catch (const std::runtime_error&) {
    // A path longer than a socket address holds.
  }
  return std::nullopt;
}

// Whether what took the connection answers "info" within `wait`, as a server does: a listener
// that accepts nothing, or never writes, is no server to stop.
bool answers(RpcConnection& connection, std::chrono::milliseconds wait) {
  try {
    auto outcome = jsonrpc::runPromptRequest(connection, jsonrpc::infoRequest(), wait);
    return outcome && !std::holds_alternative<jsonrpc::ReplyFailure>(*outcome);
  } catch (const services::IoError&) {
    return false;
  }
}

// Sends "kill" over the connection and waits until the old server closes it as it ends. False
// when the other end was still there after `wait`.
bool killServerOn(RpcConnection& connection, std::chrono::milliseconds wait) {
  try {
    if (!jsonrpc::runPromptRequest(connection, jsonrpc::killRequest(), wait)) return false;
    // An answer is not an end: what listens has stopped only once it closes the connection.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (connection.readReply())
      if (std::chrono::steady_clock::now() >= deadline) return false;
    return true;
  } catch (const services::IoError& failure) {
    return failure.errorNumber() != ETIMEDOUT && failure.errorNumber() != EAGAIN &&
           failure.errorNumber() != EWOULDBLOCK;
  }
}

}  // namespace

void stopRunningServer(const std::string& path, std::ostream& out, std::chrono::milliseconds wait) {
  out << "Creating socket\n";
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return;
  if (!S_ISSOCK(status.st_mode))
    throw std::runtime_error(path + ": the path is taken by a file that is not a socket; it is left alone. " +
                             "Remove it or give the server another socket path");
  {
    std::optional<RpcConnection> asked = connectionTo(path, true);
    if (!asked) return;
    if (!answers(*asked, wait)) {
      out << path << ": whatever listens there gave no answer within " << wait.count() / 1000.0
          << " s; the stale socket file is removed and a new one made\n";
      ::unlink(path.c_str());
      return;
    }
  }
  std::optional<RpcConnection> stopped = connectionTo(path, false);
  if (!stopped) {
    ::unlink(path.c_str());  // it has ended since it answered
    return;
  }
  out << "Killing existing server\n";
  out.flush();
  if (!killServerOn(*stopped, wait))
    out << path << ": whatever listens there did not stop within " << wait.count() / 1000.0
        << " s; the stale socket file is removed and a new one made\n";
  ::unlink(path.c_str());
}

}  // namespace corvane::app::server
