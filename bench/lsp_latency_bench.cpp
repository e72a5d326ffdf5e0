// Round trips of the editor requests as an editor sees them, through `corvane lsp` (hover,
// completion, definition) or a `corvane server` on its socket (completions, definitions): three
// files of the project are open, and the requests go to the start of every identifier of them
// (completion also one and three characters in), each sent after the answer to the one before.
// Prints p50, p99 and max per request kind, and the load average.
//
// Given several binaries, each runs its own server on the same project and every spot is asked of
// each of them in turn (the order alternating), so that the figures are paired under the same
// load; their answers are compared byte for byte and every difference is counted.
//
// Usage: lsp_latency_bench PROJECT_DIR CORVANE [CORVANE...] [--socket] [--references] [--every N]
//                          [--answers FILE] [--settle S]
//   PROJECT_DIR holds corvane-config.yaml; the open files are its three largest of at most 64 KiB.
//   --references asks references (with the declaration) alone, through `corvane lsp`; their times
//                are also given apart for answers of at most 1,000 places and for larger ones.
//   --every N    asks at every Nth identifier only.
//   --answers F  writes a digest of each answer of the first binary to F, one line per request
//                (the project directory's path replaced by ROOT).
//   --settle S   waits S seconds after the files are opened before the first request: the
//                figures of a server whose work ahead is done.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/lsp/document_uri.h"
#include "app/lsp/message_framing.h"
#include "services/io/read_bytes.h"
#include "socket_request.h"

namespace {

using namespace corvane::app::lsp;
using Clock = std::chrono::steady_clock;
using nlohmann::json;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string loadAverage() {
  std::string text = corvane::services::readFileBytes("/proc/loadavg");
  return text.substr(0, text.find(' ', text.find(' ', text.find(' ') + 1) + 1));
}

struct OpenFile {
  std::string path;      // relative to the project directory
  std::string absolute;
  std::string text;
};

// One request: the kind ("hover", "completion", "definition"), the file, the line (from 0) and
// the column (from 0, in bytes: the files asked about are ASCII) and how far into the identifier.
struct Spot {
  std::string kind;
  std::size_t file;
  int line, column, into;
};

struct Answer {
  std::string text;  // the whole answer message
  double milliseconds;
};

class Frontend {
 public:
  virtual ~Frontend() = default;
  virtual Answer ask(const Spot& spot) = 0;
};

pid_t spawn(const std::string& directory, const std::vector<std::string>& arguments, int in, int out) {
  pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(directory.c_str()) != 0) ::_exit(127);
    if (in >= 0) ::dup2(in, 0);
    if (out >= 0) ::dup2(out, 1);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  return child;
}

class LspFrontend : public Frontend {
 public:
  LspFrontend(const std::string& binary, const std::string& directory, const std::vector<OpenFile>& files)
      : files_(files) {
    int in[2];
    int out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) std::exit(1);
    child_ = spawn(directory, {binary, "lsp"}, in[0], out[1]);
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    writer_ = std::make_unique<FrameWriter>(in[1]);
    reader_ = std::make_unique<FrameReader>(out[0]);
    auto start = Clock::now();
    json initialized = request("initialize", {{"rootPath", directory}, {"capabilities", json::object()}}).first;
    std::printf("%s: initialize to ready %.0f ms\n", binary.c_str(), millisecondsSince(start));
    if (!initialized.contains("result")) {
      std::cerr << initialized.dump() << '\n';
      std::exit(1);
    }
    for (const OpenFile& file : files_) {
      notify("textDocument/didOpen", {{"textDocument",
                                       {{"uri", fileUri(file.absolute)},
                                        {"languageId", "vhdl"},
                                        {"version", 1},
                                        {"text", file.text}}}});
    }
  }

  ~LspFrontend() override {
    request("shutdown", nullptr);
    notify("exit", nullptr);
    ::close(input_);
    ::waitpid(child_, nullptr, 0);
  }

  Answer ask(const Spot& spot) override {
    static const std::map<std::string, std::string> methods = {
        {"hover", "textDocument/hover"}, {"completion", "textDocument/completion"},
        {"definition", "textDocument/definition"}, {"references", "textDocument/references"}};
    json params = {{"textDocument", {{"uri", fileUri(files_[spot.file].absolute)}}},
                   {"position", {{"line", spot.line}, {"character", spot.column}}}};
    if (spot.kind == "references") params["context"] = {{"includeDeclaration", true}};
    auto sent = Clock::now();
    std::string body = request(methods.at(spot.kind), params).second;
    return {std::move(body), std::chrono::duration<double, std::milli>(lastArrival_ - sent).count()};
  }

 private:
  void notify(const std::string& method, json params) {
    writer_->write(json{{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}}.dump());
  }

  // The answer's body and its value; notifications in between are skipped. Sets lastArrival_.
  std::pair<json, std::string> request(const std::string& method, json params) {
    int id = nextId_++;
    writer_->write(json{{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(params)}}.dump());
    for (;;) {
      Frame frame = reader_->next();
      lastArrival_ = Clock::now();
      auto* body = std::get_if<std::string>(&frame);
      if (body == nullptr) {
        std::cerr << "the server ended\n";
        std::exit(1);
      }
      json message = json::parse(*body);
      if (message.contains("id") && message["id"] == id && !message.contains("method")) {
        return {std::move(message), std::move(*body)};
      }
    }
  }

  const std::vector<OpenFile>& files_;
  pid_t child_ = -1;
  int input_ = -1;
  int nextId_ = 1;
  Clock::time_point lastArrival_;
  std::unique_ptr<FrameWriter> writer_;
  std::unique_ptr<FrameReader> reader_;
};

class SocketFrontend : public Frontend {
 public:
  SocketFrontend(const std::string& binary, const std::string& directory, const std::vector<OpenFile>& files,
                 int number)
      : files_(files) {
    socket_ = directory + "/bench-" + std::to_string(::getpid()) + "-" + std::to_string(number) + ".sock";
    std::string output = socket_ + ".out";
    int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    auto start = Clock::now();
    child_ = spawn(directory, {binary, "server", socket_}, -1, out);
    ::close(out);
    while (corvane::services::readFileBytes(output).find("Creating database ... Done") == std::string::npos) {
      if (::waitpid(child_, nullptr, WNOHANG) != 0) {
        std::cerr << "the server ended\n";
        std::exit(1);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::printf("%s: start to ready %.0f ms\n", binary.c_str(), millisecondsSince(start));
    std::filesystem::remove(output);
    for (const OpenFile& file : files_) textJson_.push_back(json(file.text).dump());
  }

  ~SocketFrontend() override {
    ::kill(child_, SIGTERM);
    ::waitpid(child_, nullptr, 0);
    std::filesystem::remove(socket_);
  }

  Answer ask(const Spot& spot) override {
    std::string method = spot.kind == "completion" ? "completions" : "definitions";
    std::string request = R"({"id":1,"jsonrpc":"2.0","method":")" + method + R"(","params":{"loc":{"column":)" +
                          std::to_string(spot.column + 1) + R"(,"contents":)" + textJson_[spot.file] +
                          R"(,"file":)" + json(files_[spot.file].path).dump() +
                          R"(,"line":)" + std::to_string(spot.line + 1) + "}}}";
    auto sent = Clock::now();
    corvane::bench::askServer(socket_, request, received_);
    double took = millisecondsSince(sent);
    std::string answer = received_;
    if (answer.empty()) {
      std::cerr << "no answer from " << socket_ << '\n';
      std::exit(1);
    }
    return {std::move(answer), took};
  }

 private:
  const std::vector<OpenFile>& files_;
  std::string socket_;
  pid_t child_ = -1;
  std::vector<std::string> textJson_;
  std::string received_;  // keeps its capacity across requests
};

std::vector<OpenFile> openFiles(const std::string& root) {
  std::vector<std::pair<std::uintmax_t, std::string>> sources;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    auto extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".vhd" && extension != ".vhdl")) continue;
    if (entry.file_size() <= 64 * 1024) sources.emplace_back(entry.file_size(), entry.path().string());
  }
  // The largest first, then by path, so that every run opens the same files.
  std::sort(sources.begin(), sources.end(),
            [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
  std::vector<OpenFile> files;
  for (std::size_t i = 0; i < std::min<std::size_t>(3, sources.size()); ++i) {
    const std::string& path = sources[i].second;
    files.push_back({std::filesystem::relative(path, root).string(), path, corvane::services::readFileBytes(path)});
  }
  return files;
}

// The start of every identifier outside comments (every Nth of them), for hover, definition and
// completion, and one and three characters in for completion where the identifier is that long;
// with `references`, for references alone.
std::vector<Spot> spotsOf(const std::vector<OpenFile>& files, std::size_t every, bool lsp, bool references) {
  std::vector<Spot> spots;
  auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  std::size_t seen = 0;
  for (std::size_t file = 0; file < files.size(); ++file) {
    std::size_t begin = 0;
    const std::string& text = files[file].text;
    for (int line = 0; begin < text.size(); ++line) {
      std::size_t end = std::min(text.find('\n', begin), text.size());
      std::string_view content(text.data() + begin, end - begin);
      std::size_t code = std::min(content.find("--"), content.size());
      for (std::size_t i = 0; i < code; ++i) {
        if (!std::isalpha(static_cast<unsigned char>(content[i])) || (i > 0 && isWord(content[i - 1]))) continue;
        if (seen++ % every != 0) continue;
        std::size_t length = 0;
        while (i + length < code && isWord(content[i + length])) ++length;
        int column = static_cast<int>(i);
        if (references) {
          spots.push_back({"references", file, line, column, 0});
          continue;
        }
        if (lsp) spots.push_back({"hover", file, line, column, 0});
        spots.push_back({"definition", file, line, column, 0});
        for (int into : {0, 1, 3}) {
          if (static_cast<std::size_t>(into) <= length) spots.push_back({"completion", file, line, column + into, into});
        }
      }
      begin = end + 1;
    }
  }
  return spots;
}

std::uint64_t digest(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

// The places of a references answer: one URI each.
std::size_t places(std::string_view answer) {
  std::size_t count = 0;
  for (std::size_t at = answer.find("\"uri\""); at != std::string_view::npos; at = answer.find("\"uri\"", at + 1))
    ++count;
  return count;
}
constexpr std::size_t kFewPlaces = 1000;  // answers of at most this many places are timed apart

double percentile(std::vector<double>& sorted, double p) {
  return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(p * sorted.size()))];
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // progress shows when written to a file
  std::vector<std::string> positional;
  bool socket = false;
  bool references = false;
  std::size_t every = 1;
  std::string answersFile;
  double settle = 0;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--socket") {
      socket = true;
    } else if (argument == "--references") {
      references = true;
    } else if (argument == "--every" && i + 1 < argc) {
      every = std::max(1ul, std::stoul(argv[++i]));
    } else if (argument == "--answers" && i + 1 < argc) {
      answersFile = argv[++i];
    } else if (argument == "--settle" && i + 1 < argc) {
      settle = std::stod(argv[++i]);
    } else {
      positional.push_back(argument);
    }
  }
  if (positional.size() < 2) {
    std::cerr << "usage: lsp_latency_bench PROJECT_DIR CORVANE [CORVANE...] [--socket] [--references] [--every N] [--answers FILE] [--settle S]\n";
    return 2;
  }
  std::string root = std::filesystem::canonical(positional[0]).string();
  std::vector<std::string> binaries;
  for (std::size_t i = 1; i < positional.size(); ++i) binaries.push_back(std::filesystem::absolute(positional[i]).string());

  std::vector<OpenFile> files = openFiles(root);
  std::vector<Spot> spots = spotsOf(files, every, !socket, references && !socket);
  std::vector<std::unique_ptr<Frontend>> frontends;
  for (std::size_t i = 0; i < binaries.size(); ++i) {
    if (socket)
      frontends.push_back(std::make_unique<SocketFrontend>(binaries[i], root, files, static_cast<int>(i)));
    else
      frontends.push_back(std::make_unique<LspFrontend>(binaries[i], root, files));
  }
  std::this_thread::sleep_for(std::chrono::duration<double>(settle));
  std::printf("%s, files", socket ? "socket server" : "lsp");
  for (const OpenFile& file : files) std::printf(" %s", file.path.c_str());
  std::printf("; %zu requests per binary; load average %s\n", spots.size(), loadAverage().c_str());

  std::ofstream answers;
  if (!answersFile.empty()) answers.open(answersFile);
  // Times per binary and per request kind ("completion +1" for one character in).
  std::vector<std::map<std::string, std::vector<double>>> times(frontends.size());
  std::size_t differences = 0;
  for (std::size_t s = 0; s < spots.size(); ++s) {
    const Spot& spot = spots[s];
    std::string kind = spot.kind + (spot.into ? " +" + std::to_string(spot.into) : "");
    std::vector<std::string> texts(frontends.size());
    std::vector<double> milliseconds(frontends.size());
    for (std::size_t k = 0; k < frontends.size(); ++k) {
      std::size_t f = (s % 2 == 0) ? k : frontends.size() - 1 - k;
      Answer answer = frontends[f]->ask(spot);
      times[f][kind].push_back(answer.milliseconds);
      milliseconds[f] = answer.milliseconds;
      if (answer.milliseconds >= 1000)
        std::printf("slow: binary %zu %s %s:%d:%d %.0f ms, %zu bytes\n", f + 1, kind.c_str(),
                    files[spot.file].path.c_str(), spot.line + 1, spot.column + 1, answer.milliseconds,
                    answer.text.size());
      texts[f] = std::move(answer.text);
    }
    // References are also told apart by their answer's size: the first binary's places decide.
    if (spot.kind == "references") {
      const std::string size = places(texts[0]) <= kFewPlaces ? "refs <=1000" : "refs >1000";
      for (std::size_t f = 0; f < frontends.size(); ++f) {
        times[f][size].push_back(milliseconds[f]);
        if (milliseconds[f] > (places(texts[0]) <= kFewPlaces ? 100 : 500) && milliseconds[f] < 1000)
          std::printf("slow for its size: binary %zu %s:%d:%d %.0f ms, %zu places\n", f + 1,
                      files[spot.file].path.c_str(), spot.line + 1, spot.column + 1, milliseconds[f],
                      places(texts[0]));
      }
    }
    for (std::size_t f = 1; f < texts.size(); ++f) {
      if (texts[f] != texts[0] && differences++ < 10) {
        std::printf("DIFFERENT answers: %s %s:%d:%d\n", kind.c_str(), files[spot.file].path.c_str(), spot.line + 1,
                    spot.column + 1);
      }
    }
    if (answers.is_open()) {
      // Without the project's place, which lsp answers hold in their URIs: runs on copies compare.
      for (std::size_t at; (at = texts[0].find(root)) != std::string::npos;) texts[0].replace(at, root.size(), "ROOT");
      answers << kind << ' ' << files[spot.file].path << ':' << spot.line + 1 << ':' << spot.column + 1 << ' '
              << std::hex << digest(texts[0]) << std::dec << ' ' << texts[0].size() << '\n';
    }
  }
  std::printf("load average after %s\n", loadAverage().c_str());
  for (const auto& [kind, unused] : times[0]) {
    for (std::size_t f = 0; f < frontends.size(); ++f) {
      std::vector<double> sorted = times[f][kind];
      std::sort(sorted.begin(), sorted.end());
      std::printf("%-14s binary %zu  n=%5zu  p50 %8.3f ms  p99 %8.3f ms  max %8.3f ms\n", kind.c_str(), f + 1,
                  sorted.size(), percentile(sorted, 0.5), percentile(sorted, 0.99), sorted.back());
    }
  }
  if (frontends.size() > 1) std::printf("%zu spots with different answers\n", differences);
  frontends.clear();
  return differences == 0 ? 0 : 1;
}
