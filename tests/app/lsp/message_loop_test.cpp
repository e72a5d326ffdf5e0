// The language server's loop in this process, with a lint held at will: what goes on meanwhile.

#include "app/lsp/message_loop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "app/lsp/document_uri.h"
#include "app/lsp/lsp_seam.h"
#include "app/lsp/startup.h"
#include "services/temp_dir.h"

namespace corvane::app::lsp {
namespace {

using nlohmann::json;

// Holds the first worker that starts to lint a document named "big" until the test lets it go.
struct HeldLint {
  std::mutex mutex;
  std::condition_variable changed;
  bool held = false;
  bool released = false;
  bool passed = false;
};
HeldLint heldLint;

void holdBigLint(LspSeam seam, std::string_view uri) {
  if (seam != LspSeam::LintStarting || !uri.ends_with("/big.vhd")) return;
  std::unique_lock lock(heldLint.mutex);
  if (heldLint.passed) return;
  heldLint.passed = true;
  heldLint.held = true;
  heldLint.changed.notify_all();
  heldLint.changed.wait(lock, [] { return heldLint.released; });
}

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

// The editor's side of two pipes to a loop that runs on its own thread.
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

  void send(const json& message) {
    std::string body = message.dump();
    std::string bytes = frameHeader(body.size()) + body;
    ASSERT_EQ(::write(toServer_.fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void notify(const std::string& method, json params) {
    send({{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
  }
  void request(int id, const std::string& method, json params) {
    send({{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(params)}});
  }
  json next() { return json::parse(std::get<std::string>(editorInput_.next())); }
  // Reads until the message that `wanted` accepts, and returns it.
  template <class Wanted>
  json nextWhere(Wanted wanted) {
    for (;;)
      if (json message = next(); wanted(message)) return message;
  }
  std::string uri(const std::string& file) const { return "file://" + root_ + "/" + file; }
  int end() {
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

json opened(const std::string& uri, const std::string& text) {
  return {{"textDocument", {{"uri", uri}, {"languageId", "vhdl"}, {"version", 1}, {"text", text}}}};
}

TEST(MessageLoop, ALongLintHoldsNoRequestAndOnlyTheLatestTextIsPublished) {
  testing::TempDir dir;
  std::string root = dir.mkdir("proj");
  dir.write("proj/corvane-config.yaml", "Libraries: []\n");
  lspSeamHook.store(holdBigLint);
  {
    LoopUnderTest loop(root);
    loop.request(1, "initialize", {{"rootPath", root}, {"capabilities", json::object()}});
    ASSERT_TRUE(loop.next().contains("result"));
    std::string big = loop.uri("big.vhd");
    std::string top = loop.uri("top.vhd");
    // The first text of big is held while it is linted; a second text overtakes it meanwhile.
    loop.notify("textDocument/didOpen", opened(big, "entity big is\nend entity;\narchitecture"));
    {
      std::unique_lock lock(heldLint.mutex);
      heldLint.changed.wait(lock, [] { return heldLint.held; });
    }
    loop.notify("textDocument/didOpen", opened(top, "entity top is\nend entity;\n"));
    json published = loop.next();
    EXPECT_EQ(published["params"]["uri"], top) << published;
    loop.request(2, "textDocument/documentSymbol", {{"textDocument", {{"uri", top}}}});
    json symbols = loop.next();
    EXPECT_EQ(symbols["id"], 2);
    EXPECT_EQ(symbols["result"].size(), 1u) << symbols;
    loop.notify("textDocument/didChange", {{"textDocument", {{"uri", big}, {"version", 2}}},
                                           {"contentChanges", {{{"text", "entity big is\n  port (a : in bit\nend;\n"}}}}});
    // Notifications are taken in order on the loop: once a later request is answered, the change has
    // been taken, and only then may the held lint end.
    loop.request(3, "textDocument/documentSymbol", {{"textDocument", {{"uri", top}}}});
    EXPECT_EQ(loop.nextWhere([](const json& m) { return m.value("id", 0) == 3; })["id"], 3);
    {
      std::lock_guard lock(heldLint.mutex);
      heldLint.released = true;
    }
    heldLint.changed.notify_all();
    // The first publication for big is the second text's: the error on its line 3, not the end of line 3 of the first.
    json latest = loop.nextWhere([&](const json& m) { return m.value("method", "") == "textDocument/publishDiagnostics"; });
    EXPECT_EQ(latest["params"]["uri"], big);
    ASSERT_EQ(latest["params"]["diagnostics"].size(), 1u) << latest;
    EXPECT_EQ(latest["params"]["diagnostics"][0]["range"]["start"], json({{"line", 2}, {"character", 0}})) << latest;
    // Closed, the document is cleared after every lint of it.
    loop.notify("textDocument/didClose", {{"textDocument", {{"uri", big}}}});
    EXPECT_EQ(loop.next()["params"], json({{"uri", big}, {"diagnostics", json::array()}}));
    EXPECT_EQ(loop.end(), 0);
  }
  lspSeamHook.store(nullptr);
}

}  // namespace
}  // namespace corvane::app::lsp
