// Round trips through `corvane lsp` as an editor sees them: the time from
// initialize to its answer (the project loaded), then hover, completion and
// definition requests at random identifiers of one open file, each sent after
// the answer to the one before. Prints p50 and p99 per method.
//
// Usage: lsp_latency_bench CORVANE PROJECT_DIR [REQUESTS] [SEED]
// PROJECT_DIR holds corvane-config.yaml; the file is the largest source file
// of at most 64 KiB under it.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "app/lsp/document_uri.h"
#include "app/lsp/message_framing.h"
#include "app/lsp/text_positions.h"
#include "services/io/read_bytes.h"

namespace {

using namespace corvane::app::lsp;
using Clock = std::chrono::steady_clock;
using nlohmann::json;

class Server {
 public:
  Server(const std::string& binary, const std::string& directory) {
    int in[2];
    int out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) std::exit(1);
    child_ = ::fork();
    if (child_ == 0) {
      if (::chdir(directory.c_str()) != 0) ::_exit(127);
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      ::close(in[1]);
      ::close(out[0]);
      ::execl(binary.c_str(), binary.c_str(), "lsp", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    writer_ = std::make_unique<FrameWriter>(in[1]);
    reader_ = std::make_unique<FrameReader>(out[0]);
    input_ = in[1];
  }

  ~Server() {
    ::close(input_);
    ::waitpid(child_, nullptr, 0);
  }

  void notify(const std::string& method, json params) {
    writer_->write(json{{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}}.dump());
  }

  // The answer to the request; notifications in between are skipped.
  json request(const std::string& method, json params) {
    int id = nextId_++;
    writer_->write(json{{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(params)}}.dump());
    for (;;) {
      Frame frame = reader_->next();
      auto* body = std::get_if<std::string>(&frame);
      if (body == nullptr) {
        std::cerr << "the server ended\n";
        std::exit(1);
      }
      json message = json::parse(*body);
      if (message.contains("id") && message["id"] == id && !message.contains("method")) return message;
    }
  }

 private:
  pid_t child_ = -1;
  int input_ = -1;
  int nextId_ = 1;
  std::unique_ptr<FrameWriter> writer_;
  std::unique_ptr<FrameReader> reader_;
};

std::string chosenFile(const std::string& root) {
  std::string best;
  std::uintmax_t bestSize = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    auto extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".vhd" && extension != ".vhdl")) continue;
    std::uintmax_t size = entry.file_size();
    if (size <= 64 * 1024 && size > bestSize) {
      best = entry.path().string();
      bestSize = size;
    }
  }
  return best;
}

struct Position {
  std::int64_t line, character;
};

// The middle of every identifier of the text, in UTF-16 units.
std::vector<Position> identifierPositions(const std::string& text) {
  std::vector<Position> positions;
  TextLines lines(text);
  for (std::int64_t index = 0;; ++index) {
    auto line = lines.line(index);
    if (!line) break;
    std::size_t comment = line->find("--");
    for (std::size_t i = 0; i < std::min(line->size(), comment); ++i) {
      bool starts = std::isalpha(static_cast<unsigned char>((*line)[i])) &&
                    (i == 0 || !std::isalnum(static_cast<unsigned char>((*line)[i - 1])));
      if (starts) positions.push_back({index, static_cast<std::int64_t>(i + 1)});
    }
  }
  return positions;
}

double percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(p * values.size()))];
}

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: lsp_latency_bench CORVANE PROJECT_DIR [REQUESTS] [SEED]\n";
    return 2;
  }
  std::string binary = std::filesystem::absolute(argv[1]).string();
  std::string root = std::filesystem::canonical(argv[2]).string();
  int requests = argc > 3 ? std::stoi(argv[3]) : 1000;
  std::mt19937 random(argc > 4 ? std::stoul(argv[4]) : 1);

  Server server(binary, root);
  auto start = Clock::now();
  json initialized = server.request("initialize", {{"rootPath", root}, {"capabilities", json::object()}});
  double ready = millisecondsSince(start);
  if (!initialized.contains("result")) {
    std::cerr << initialized.dump() << '\n';
    return 1;
  }
  std::string file = chosenFile(root);
  std::string text = corvane::services::readFileBytes(file);
  std::string uri = fileUri(file);
  server.notify("textDocument/didOpen",
                {{"textDocument", {{"uri", uri}, {"languageId", "vhdl"}, {"version", 1}, {"text", text}}}});
  std::vector<Position> positions = identifierPositions(text);
  std::printf("initialize to ready: %.1f ms; file %s (%zu identifiers)\n", ready, file.c_str(), positions.size());
  for (const char* method : {"textDocument/hover", "textDocument/completion", "textDocument/definition"}) {
    std::vector<double> times;
    std::size_t answered = 0;
    for (int i = 0; i < requests; ++i) {
      Position at = positions[random() % positions.size()];
      auto sent = Clock::now();
      json reply = server.request(method, {{"textDocument", {{"uri", uri}}},
                                           {"position", {{"line", at.line}, {"character", at.character}}}});
      times.push_back(millisecondsSince(sent));
      const json& result = reply["result"];
      answered += !result.is_null() && !(result.is_array() && result.empty());
    }
    std::printf("%-24s p50 %.3f ms  p99 %.3f ms  (%zu of %d with a result)\n", method, percentile(times, 0.5),
                percentile(times, 0.99), answered, requests);
  }
  server.request("shutdown", nullptr);
  server.notify("exit", nullptr);
  return 0;
}
