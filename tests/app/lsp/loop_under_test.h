#pragma once

// The language server's loop in this process, on its own thread, with the editor's side of two
// pipes to it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <thread>

#include "app/lsp/message_loop.h"
#include "app/lsp/startup.h"

namespace corvane::app::lsp {

struct Pipe {
  int fds[2] = {-1, -1};
  Pipe() {
    if (::pipe(fds) != 0) throw std::runtime_error("pipe");
  }
  ~Pipe() {
    ::close(fds[0]);
    ::close(fds[1]);
  }
};

class LoopUnderTest {
 public:
  explicit LoopUnderTest(const std::string& root) : root_(root) {
    loop_ = std::thread([this] { status_ = serveEditor(serverInput_, session_, startup_); });
  }
  ~LoopUnderTest() {
    if (loop_.joinable()) {
      notify("exit", nullptr);
      loop_.join();
    }
  }

  void send(const nlohmann::json& message) {
    std::string body = message.dump();
    std::string bytes = frameHeader(body.size()) + body;
    ASSERT_EQ(::write(toServer_.fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void notify(const std::string& method, nlohmann::json params) {
    send({{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
  }
  void request(int id, const std::string& method, nlohmann::json params) {
    send({{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(params)}});
  }
  nlohmann::json next() { return nlohmann::json::parse(std::get<std::string>(editorInput_.next())); }
  // Reads until the message that `wanted` accepts, and returns it.
  template <class Wanted>
  nlohmann::json nextWhere(Wanted wanted) {
    for (;;)
      if (nlohmann::json message = next(); wanted(message)) return message;
  }
  DocumentLints& lints() { return lints_; }
  // The state the loop has left: read it only once a later request has been answered.
  const EditorState& state() const { return session_.state; }
  std::string uri(const std::string& file) const { return "file://" + root_ + "/" + file; }
  // The answer to a request, the messages before it passed over.
  nlohmann::json ask(int id, const std::string& method, nlohmann::json params) {
    request(id, method, std::move(params));
    return nextWhere([id](const nlohmann::json& m) { return m.value("id", 0) == id; });
  }
  int end() {
    ask(999999, "shutdown", nullptr);
    notify("exit", nullptr);
    loop_.join();
    return status_;
  }

 private:
  std::string root_;
  Pipe toServer_;  // first, so that they close after the workers have ended
  Pipe fromServer_;
  FrameReader serverInput_{toServer_.fds[0]};
  FrameWriter serverOutput_{fromServer_.fds[1]};
  FrameReader editorInput_{fromServer_.fds[0]};
  Outgoing out_{serverOutput_};
  services::BackgroundWorkers workers_{4};
  DocumentLints lints_{out_, workers_};
  LspSession session_{{}, out_, workers_, lints_};
  StartupAction startup_ = projectStartup(false, false);
  int status_ = -1;
  std::thread loop_;
};

inline nlohmann::json opened(const std::string& uri, const std::string& text) {
  return {{"textDocument", {{"uri", uri}, {"languageId", "vhdl"}, {"version", 1}, {"text", text}}}};
}

}  // namespace corvane::app::lsp
