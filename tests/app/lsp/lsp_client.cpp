/*
 * Runs the server as a child process and talks to it over two pipes in length-prefixed JSON.
 * Outgoing messages all pass through sendRaw, while incoming bytes gather in buffer_, from which
 * next cuts one message at a time and leaves the rest for later calls. request and waitFor both
 * loop on next and move what they pass over into received, which they don't search again. wait
 * collects the exit status and sets ended_, which tells the destructor that no child is left to
 * kill.
 */
#include "app/lsp/lsp_client.h"

#include "app/run_corvane.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace corvane::testing {

// SIGPIPE is ignored for the whole test process, so writing to a server that has exited returns an
// error instead of killing the tests.
LspClient::LspClient(const std::string& workingDirectory, std::vector<std::string> arguments,
                     std::vector<std::string> env) {
  ::signal(SIGPIPE, SIG_IGN);
  errPath_ = makeTemporaryFile("lsp-err");
  int err = ::open(errPath_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  int in[2] = {-1, -1};
  int out[2] = {-1, -1};
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) ADD_FAILURE() << "pipe";
  arguments.insert(arguments.begin(), {CORVANE_BINARY, "lsp"});
  child_ = startProgram(std::move(arguments), workingDirectory, in[0], out[1], err, env);
  // The child holds its own copies of these ends. If the parent kept out[1] open, reads from
  // fromServer_ would never reach end of file after the server exits.
  for (int fd : {err, in[0], out[1]})
    if (fd >= 0) ::close(fd);
  toServer_ = in[1];
  fromServer_ = out[0];
}

LspClient::~LspClient() {
  // Once wait has reaped the child, its pid may belong to another process, so it must not be
  // signalled.
  if (!ended_ && child_ > 0) {
    ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
  }
  if (toServer_ >= 0) ::close(toServer_);
  if (fromServer_ >= 0) ::close(fromServer_);
  std::remove(errPath_.c_str());
}

void LspClient::sendRaw(const std::string& bytes) {
  std::size_t written = 0;
  // A pipe may accept only part of a long message, so each pass continues from the first unwritten
  // byte.
  while (written < bytes.size()) {
    ssize_t put = ::write(toServer_, bytes.data() + written, bytes.size() - written);
    if (put <= 0) return;
    written += static_cast<std::size_t>(put);
  }
}

void LspClient::send(const nlohmann::json& message) {
  std::string body = message.dump();
  sendRaw("Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
}

void LspClient::notify(const std::string& method, nlohmann::json params) {
  send({{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
}

nlohmann::json LspClient::request(const std::string& method, nlohmann::json params) {
  int id = nextId_++;
  nlohmann::json message = {{"jsonrpc", "2.0"}, {"id", id}, {"method", method}};
  if (!params.is_null()) message["params"] = std::move(params);
  send(message);
  while (auto reply = next()) {
    // A request from the server can carry an id too, so a message with a method is never taken as
    // the answer.
    if (reply->contains("id") && (*reply)["id"] == id && !reply->contains("method")) return *reply;
    received.push_back(*reply);
  }
  ADD_FAILURE() << "no answer to " << method;
  return nullptr;
}

nlohmann::json LspClient::initialize(const std::string& rootPath, nlohmann::json capabilities) {
  nlohmann::json params = {{"processId", nullptr}, {"capabilities", std::move(capabilities)}};
  params["rootPath"] = rootPath.empty() ? nlohmann::json() : nlohmann::json(rootPath);
  return request("initialize", params);
}

std::optional<nlohmann::json> LspClient::next(std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    std::size_t headerEnd = buffer_.find("\r\n\r\n");
    if (headerEnd != std::string::npos) {
      std::size_t length = std::stoul(buffer_.substr(buffer_.find(':') + 1));
      // With "Content-Length: 2", headerEnd is 17, so 17 + 4 + 2 = 23 bytes must be buffered
      // before the body is cut out.
      if (buffer_.size() >= headerEnd + 4 + length) {
        std::string body = buffer_.substr(headerEnd + 4, length);
        buffer_.erase(0, headerEnd + 4 + length);
        return nlohmann::json::parse(body);
      }
    }
    // The deadline is fixed on entry, so a message trickling in does not extend the timeout.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd ready{fromServer_, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
    char chunk[65536];
    ssize_t got = ::read(fromServer_, chunk, sizeof chunk);
    if (got <= 0) return std::nullopt;
    buffer_.append(chunk, static_cast<std::size_t>(got));
  }
}

nlohmann::json LspClient::waitFor(const std::string& method) {
  while (auto message = next()) {
    if (message->value("method", "") == method) return *message;
    received.push_back(*message);
  }
  ADD_FAILURE() << "no " << method;
  return nullptr;
}

void LspClient::closeInput() {
  if (toServer_ >= 0) ::close(toServer_);
  // Resetting to -1 keeps the destructor from closing the descriptor again.
  toServer_ = -1;
}

int LspClient::wait() {
  // Drain the output so that a server writing its last messages cannot block.
  while (auto message = next(std::chrono::seconds(20))) received.push_back(*message);
  int status = 0;
  ::waitpid(child_, &status, 0);
  ended_ = true;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string LspClient::errorOutput() {
  std::ifstream in(errPath_);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string fileUriOf(const std::string& path) { return "file://" + path; }

}  // namespace corvane::testing
