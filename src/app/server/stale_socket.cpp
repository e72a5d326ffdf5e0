#include "app/server/stale_socket.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "app/server/unix_socket.h"
#include "services/io/io_error.h"

namespace corvane::app::server {

namespace {

constexpr std::string_view kKillRequest = R"({"jsonrpc":"2.0","method":"kill","params":[],"id":0})";
constexpr std::string_view kInfoRequest = R"({"jsonrpc":"2.0","method":"info","params":[],"id":0})";

// Whether what took the connection answers a request within `wait`, as a server does: a listener
// that accepts nothing, or never writes, is no server to stop.
bool answers(FileDescriptor connection, const std::string& path, std::chrono::milliseconds wait) {
  try {
    setSocketTimeouts(connection.get(), wait);
    writeAll(connection.get(), std::string(kInfoRequest), path);
    char byte = 0;
    while (true) {
      ssize_t n = ::recv(connection.get(), &byte, 1, 0);
      if (n >= 0) return n == 1;
      if (errno != EINTR) return false;
    }
  } catch (const services::IoError&) {
    return false;
  }
}

// Sends "kill" over the connection and waits until the old server closes it as it ends; an
// answer, if one comes, is dropped. False when the other end was still there after `wait`.
bool killServerOn(FileDescriptor connection, const std::string& path, std::chrono::milliseconds wait) {
  try {
    setSocketTimeouts(connection.get(), wait);
    writeAll(connection.get(), std::string(kKillRequest), path);
    char buffer[512];
    while (true) {
      ssize_t n = ::recv(connection.get(), buffer, sizeof(buffer), 0);
      if (n == 0) return true;
      if (n < 0 && errno != EINTR) return errno != EAGAIN && errno != EWOULDBLOCK;
    }
  } catch (const services::IoError& failure) {
    return failure.errorNumber() != EAGAIN && failure.errorNumber() != EWOULDBLOCK;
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
  FileDescriptor connection;
  try {
    connection = connectUnixSocket(path);
  } catch (const services::IoError& failure) {
    // Refused: a leftover of a server that ended. Any other failure leaves the file to the bind,
    // which then says why the path cannot be served.
    if (failure.errorNumber() == ECONNREFUSED) ::unlink(path.c_str());
    return;
  }
  if (!answers(std::move(connection), path, wait)) {
    out << path << ": whatever listens there gave no answer within " << wait.count() / 1000.0
        << " s; the stale socket file is removed and a new one made\n";
    ::unlink(path.c_str());
    return;
  }
  try {
    connection = connectUnixSocket(path);
  } catch (const services::IoError&) {
    ::unlink(path.c_str());  // it has ended since it answered
    return;
  }
  out << "Killing existing server\n";
  out.flush();
  if (!killServerOn(std::move(connection), path, wait))
    out << path << ": whatever listens there did not stop within " << wait.count() / 1000.0
        << " s; the stale socket file is removed and a new one made\n";
  ::unlink(path.c_str());
}

}  // namespace corvane::app::server
