#pragma once

// The client's end of the socket: one connection per call, a request written whole, the first
// JSON value of the reply read as it arrives.

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace corvane::app::jsonrpc {

// A connected Unix-domain stream socket, closed when the object goes.
class RpcConnection {
 public:
  // Connects to the socket file at `path` (relative to the working directory). A path too long
  // for a socket address is refused before anything is written into one (std::runtime_error);
  // a failure to create or connect the socket throws services::IoError naming the path.
  explicit RpcConnection(const std::string& path);
  ~RpcConnection();
  RpcConnection(const RpcConnection&) = delete;
  RpcConnection& operator=(const RpcConnection&) = delete;

  // Writes the bytes whole, without raising the broken-pipe signal. A failed write throws
  // services::IoError, but for one that fails as the server closes its end: the server may have
  // answered already (it refused the request before its end), and readReply() tells.
  void writeAll(std::string_view bytes);

  // The first JSON value the server sends; nothing when the connection ends first or what arrives
  // is no JSON value. Reads nothing after the read that completes the value. A failed read throws,
  // and so does a write that failed as the server closed its end, when no value came.
  std::optional<nlohmann::json> readReply();

  // From now on, a reply that sends nothing for that long fails the read (services::IoError with
  // ETIMEDOUT): for the calls that any server answers at once.
  void limitReplyWait(int milliseconds) { idleLimit_ = milliseconds; }

 private:
  std::string path_;
  int fd_ = -1;
  int writeFailure_ = 0;  // errno of a write cut short by the server's close
  std::optional<int> idleLimit_;
};

// The longest socket path an address holds (its terminating zero byte aside).
std::size_t maxSocketPathBytes();

// Opens a connection to `path`, lends it to `use` and closes it, also when `use` throws.
template <class Use>
auto connectRpcSocket(const std::string& path, Use use) {
  RpcConnection connection(path);
  return use(connection);
}

}  // namespace corvane::app::jsonrpc
