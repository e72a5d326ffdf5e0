#pragma once

// A scripted editor: runs `corvane lsp` with its standard input and output on
// pipes and exchanges framed messages with it.

#include <sys/types.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace corvane::testing {

class LspClient {
 public:
  // Starts the server in the directory, with `env` entries ("NAME=value", or
  // "NAME" to remove it) over the test's environment.
  explicit LspClient(const std::string& workingDirectory, std::vector<std::string> arguments = {},
                     std::vector<std::string> env = {});
  ~LspClient();
  LspClient(const LspClient&) = delete;
  LspClient& operator=(const LspClient&) = delete;

  void sendRaw(const std::string& bytes);
  void send(const nlohmann::json& message);
  void notify(const std::string& method, nlohmann::json params);
  // Sends a request and returns its response; the messages that came before
  // it are kept in `received`. Fails the test on a timeout.
  nlohmann::json request(const std::string& method, nlohmann::json params);
  nlohmann::json initialize(const std::string& rootPath = "",
                            nlohmann::json capabilities = nlohmann::json::object());

  // The next message, or nothing after the timeout or at the end of output.
  std::optional<nlohmann::json> next(std::chrono::milliseconds timeout = std::chrono::seconds(20));
  // Reads until a message with this method arrives.
  nlohmann::json waitFor(const std::string& method);

  void closeInput();
  // Waits for the server to end: its exit status, -1 if killed by a signal.
  int wait();
  // Standard output after the last framed message, once the server ended.
  std::string trailingOutput() const { return buffer_; }
  std::string errorOutput();
  pid_t pid() const { return child_; }

  std::vector<nlohmann::json> received;

 private:
  pid_t child_ = -1;
  int toServer_ = -1;
  int fromServer_ = -1;
  std::string errPath_;
  std::string buffer_;
  int nextId_ = 100;
  bool ended_ = false;
};

std::string fileUriOf(const std::string& path);

}  // namespace corvane::testing
