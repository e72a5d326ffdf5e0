/*
 * Carries one exchange over a Unix-domain socket: the constructor connects, writeAll() sends the
 * request and readReply() takes the answer. A write cut short by the server's close is only noted
 * in writeFailure_, and readReply() decides whether it matters.
 */
#include "app/jsonrpc/rpc_connection.h"

#include <nlohmann/json.hpp>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "app/jsonrpc/descriptor_chunks.h"
#include "app/jsonrpc/json_value_reader.h"
#include "services/io/io_error.h"
#include "services/io/write_all.h"

namespace corvane::app::jsonrpc {

// On Linux sun_path has 108 bytes, which makes the limit 107.
std::size_t maxSocketPathBytes() { return sizeof(sockaddr_un{}.sun_path) - 1; }

RpcConnection::RpcConnection(const std::string& path) : path_(path) {
  if (path.size() > maxSocketPathBytes())
    throw std::runtime_error(path + ": connect: the socket path is longer than the " +
                             std::to_string(maxSocketPathBytes()) + " bytes a socket address holds");
  fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) throw services::IoError(path, "socket", errno);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The length check above bounds this copy, and the zeroed address supplies the terminating byte.
  std::memcpy(address.sun_path, path.data(), path.size());
  int result;
  do {
    result = ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
  } while (result < 0 && errno == EINTR);
  if (result < 0) {
    // close() may overwrite errno, so it is saved first. The destructor does not run when a
    // constructor throws, hence the close here.
    int error = errno;
    ::close(fd_);
    fd_ = -1;
    throw services::IoError(path, "connect", error);
  }
}

RpcConnection::~RpcConnection() {
  if (fd_ >= 0) ::close(fd_);
}

void RpcConnection::writeAll(std::string_view bytes) {
  int error = services::sendAll(fd_, bytes);
  // A server that refuses a request before its end answers and closes: its answer waits to be read.
  if (error == EPIPE || error == ECONNRESET) {
    writeFailure_ = error;
  } else if (error != 0) {
    throw services::IoError(path_, "hPutBuf", error);
  }
}

std::optional<nlohmann::json> RpcConnection::readReply() {
  std::optional<nlohmann::json> reply;
  try {
    DescriptorChunks chunks(fd_, path_, idleLimit_);
    ValueOutcome outcome = readJsonValue(chunks);
    if (auto* value = std::get_if<nlohmann::json>(&outcome)) reply = std::move(*value);
  } catch (const services::IoError&) {
    // After a cut-short write the read error is dropped, and the check below reports the write's
    // error instead.
    if (writeFailure_ == 0) throw;
  }
  // A reply that did arrive outweighs the failed write.
  if (!reply && writeFailure_ != 0) throw services::IoError(path_, "hPutBuf", writeFailure_);
  return reply;
}

}  // namespace corvane::app::jsonrpc
