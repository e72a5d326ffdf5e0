#pragma once

// The real `corvane server` in a directory, and a raw client for its socket.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace corvane::testing {

class ServerProcess {
 public:
  // Starts `corvane server` with the extra arguments in `directory`.
  ServerProcess(const std::string& directory, const std::vector<std::string>& arguments = {});
  // Kills the server if it still runs.
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // Waits until standard output holds `text`; false when the server ended or time ran out first.
  bool waitForOutput(const std::string& text, std::chrono::seconds limit = std::chrono::seconds(120));
  // Waits for the process to end; its exit status, or nothing when it still runs after `limit`.
  std::optional<int> waitForExit(std::chrono::seconds limit = std::chrono::seconds(30));

  std::string out() const;
  std::string err() const;
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  std::string outPath_;
  std::string errPath_;
  std::optional<int> status_;
};

// Connects to the socket, writes `request`, and reads until the server closes
// the connection: its answer, empty when it gave none. `shutDownWriting`
// tells the server that nothing more comes.
std::string askServer(const std::string& socketPath, const std::string& request, bool shutDownWriting = false);

// Connects and writes `request` (which may be empty or half a request); the connection stays
// open for the caller to close.
int connectAndSend(const std::string& socketPath, const std::string& request);

// Connects, writes the whole request and closes at once, without reading.
void sendAndLeave(const std::string& socketPath, const std::string& request);

}  // namespace corvane::testing
