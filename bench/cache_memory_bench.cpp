// Resident memory of the two editor front ends while one large file is edited: VERSIONS versions of
// FILE (each with its own comment line, as an editor sends them while the user types) are linted one
// after another, through `corvane server` (socket "lint" requests with new contents each time) and
// through `corvane lsp` (textDocument/didChange of one open document, each answered by its
// diagnostics before the next). Prints VmRSS after start-up, VmRSS and VmHWM after the last version,
// beside the parse cache's budget. bench/cache-memory writes a project with a 1 MiB file and runs it.
//
// Usage: cache_memory_bench CORVANE PROJECT_DIR FILE [VERSIONS]   (FILE relative to PROJECT_DIR)
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include "app/lsp/document_uri.h"
#include "app/lsp/message_framing.h"
#include "services/cache/text_parse_cache.h"
#include "services/io/read_bytes.h"

namespace {

using nlohmann::json;

// One field of /proc/PID/status in MiB, -1 when it cannot be read.
double statusMiB(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
  }
  return -1;
}

// The edited file's text at a version: the same file with one line of its own at the top.
std::string versionText(const std::string& text, int version) {
  return "-- edited " + std::to_string(version) + "\n" + text;
}

pid_t start(const std::string& binary, const std::string& directory, const char* mode, int in, int out) {
  pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(directory.c_str()) != 0) ::_exit(127);
    if (in >= 0) ::dup2(in, 0);
    if (out >= 0) ::dup2(out, 1);
    ::execl(binary.c_str(), binary.c_str(), mode, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return child;
}

void report(const char* front, double startRss, pid_t pid, int versions, double seconds) {
  std::printf("%-7s start-up VmRSS %7.1f MiB; after %d versions VmRSS %7.1f MiB, VmHWM %7.1f MiB (%.1f s)\n", front,
              startRss, versions, statusMiB(pid, "VmRSS"), statusMiB(pid, "VmHWM"), seconds);
}

// The answer to one socket request, empty when the server closed without one.
std::string ask(const std::string& socketPath, const std::string& request) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
  std::string answer;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
    std::size_t sent = 0;
    while (sent < request.size()) {
      ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    char buffer[65536];
    ssize_t n;
    while ((n = ::recv(fd, buffer, sizeof(buffer), 0)) > 0) answer.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return answer;
}

bool runServer(const std::string& binary, const std::string& root, const std::string& file, const std::string& text,
               int versions) {
  std::string log = root + "/server.out";
  std::filesystem::remove(log);
  int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t server = start(binary, root, "server", -1, out);
  ::close(out);
  for (;;) {
    if (corvane::services::readFileBytes(log).find("Creating database ... Done") != std::string::npos) break;
    if (::waitpid(server, nullptr, WNOHANG) != 0) {
      std::cerr << "the server ended at start-up\n";
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  double startRss = statusMiB(server, "VmRSS");
  auto begin = std::chrono::steady_clock::now();
  bool answered = true;
  for (int version = 0; version < versions && answered; ++version) {
    json request = {{"jsonrpc", "2.0"},
                    {"id", version},
                    {"method", "lint"},
                    {"params", {{"contents", versionText(text, version)}, {"filepath", file}}}};
    answered = ask(root + "/corvane.sock", request.dump()).find("\"result\"") != std::string::npos;
  }
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
  if (answered) report("server", startRss, server, versions, took.count());
  ::kill(server, SIGTERM);
  ::waitpid(server, nullptr, 0);
  if (!answered) std::cerr << "a lint request went unanswered\n";
  return answered;
}

class LanguageServer {
 public:
  LanguageServer(const std::string& binary, const std::string& root) {
    int in[2];
    int out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) std::exit(1);
    pid_ = start(binary, root, "lsp", in[0], out[1]);
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    writer_ = std::make_unique<corvane::app::lsp::FrameWriter>(in[1]);
    reader_ = std::make_unique<corvane::app::lsp::FrameReader>(out[0]);
  }
  ~LanguageServer() {
    ::close(input_);
    ::waitpid(pid_, nullptr, 0);
  }

  pid_t pid() const { return pid_; }

  void send(const std::string& method, json params, std::optional<int> id = std::nullopt) {
    json message = {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}};
    if (id) message["id"] = *id;
    writer_->write(message.dump());
  }

  // Reads messages until one satisfies `wanted`; false when the server ended first.
  template <class Wanted>
  bool awaitMessage(Wanted wanted) {
    for (;;) {
      auto frame = reader_->next();
      auto* body = std::get_if<std::string>(&frame);
      if (body == nullptr) return false;
      if (wanted(json::parse(*body))) return true;
    }
  }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  std::unique_ptr<corvane::app::lsp::FrameWriter> writer_;
  std::unique_ptr<corvane::app::lsp::FrameReader> reader_;
};

bool runLanguageServer(const std::string& binary, const std::string& root, const std::string& file,
                       const std::string& text, int versions) {
  LanguageServer lsp(binary, root);
  lsp.send("initialize", {{"rootPath", root}, {"capabilities", json::object()}}, 1);
  if (!lsp.awaitMessage([](const json& m) { return m.contains("id") && m["id"] == 1; })) return false;
  double startRss = statusMiB(lsp.pid(), "VmRSS");
  std::string uri = corvane::app::lsp::fileUri(root + "/" + file);
  auto diagnostics = [](const json& m) { return m.value("method", "") == "textDocument/publishDiagnostics"; };
  auto begin = std::chrono::steady_clock::now();
  lsp.send("textDocument/didOpen",
           {{"textDocument", {{"uri", uri}, {"languageId", "vhdl"}, {"version", 0}, {"text", versionText(text, 0)}}}});
  bool answered = lsp.awaitMessage(diagnostics);
  for (int version = 1; version < versions && answered; ++version) {
    lsp.send("textDocument/didChange", {{"textDocument", {{"uri", uri}, {"version", version}}},
                                        {"contentChanges", json::array({{{"text", versionText(text, version)}}})}});
    answered = lsp.awaitMessage(diagnostics);
  }
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
  if (answered) report("lsp", startRss, lsp.pid(), versions, took.count());
  lsp.send("shutdown", nullptr, 2);
  lsp.awaitMessage([](const json& m) { return m.contains("id") && m["id"] == 2; });
  lsp.send("exit", nullptr);
  if (!answered) std::cerr << "the language server stopped answering\n";
  return answered;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: cache_memory_bench CORVANE PROJECT_DIR FILE [VERSIONS]\n";
    return 2;
  }
  std::string binary = std::filesystem::absolute(argv[1]).string();
  std::string root = std::filesystem::canonical(argv[2]).string();
  std::string file = argv[3];
  int versions = argc > 4 ? std::stoi(argv[4]) : 130;
  std::string text = corvane::services::readFileBytes(root + "/" + file);
  std::printf("%d versions of %s (%.2f MiB); parse cache budget %zu MiB\n", versions, file.c_str(),
              static_cast<double>(text.size()) / (1 << 20), corvane::services::kParseCacheBudget >> 20);
  bool ok = runServer(binary, root, file, text, versions);
  ok = runLanguageServer(binary, root, file, text, versions) && ok;
  return ok ? 0 : 1;
}
