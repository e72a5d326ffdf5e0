// Load test of a running `corvane server`: CLIENTS threads each send REQUESTS requests, one
// connection per request, mixing lint, completions, definitions, references and info over files of
// a project written by bench/generate_project.py. Prints throughput, latency percentiles overall and
// per method, and the server's memory; exits 1 when a request goes unanswered (error answers are
// counted apart).
//
// MIX is "mixed" (the default: every location request at column 5 of a line, where the typed
// prefix is mostly empty) or "typing" (completions just after the first two letters of a word, as
// an editor asks while the user types; the other requests as in "mixed").
//
//   bench/generate_project.py /tmp/proj --files 5000 && (cd /tmp/proj && corvane server &)
//   build-bench/server_load_bench /tmp/proj 64 1000 [MIX]
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "services/io/read_bytes.h"

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

// The answer to one request, empty when the server closed without one.
std::string ask(const std::string& request) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, "corvane.sock");
  std::string answer;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
    char buffer[65536];
    ssize_t n;
    while ((n = ::recv(fd, buffer, sizeof(buffer), 0)) > 0) answer.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return answer;
}

std::string request(const std::string& method, json params, int id) {
  return json{{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}, {"id", id}}.dump();
}

constexpr int kUnits = 100;
constexpr int kFirstLine = 60;  // the location requests stand on lines 60 to 99 (counted from 1)
constexpr int kLines = 40;
const char* const kMethods[] = {"lint", "completions", "definitions", "references", "info"};

struct Unit {
  std::string text;
  // Where a cursor stands after the first two letters of a word of three letters or more on the
  // lines of the location requests: line and column counted from 1, as on the wire.
  std::vector<std::pair<int, int>> typingPositions;
};

std::vector<std::pair<int, int>> typingPositions(const std::string& text) {
  std::vector<std::pair<int, int>> positions;
  std::istringstream lines(text);
  std::string line;
  auto isWordByte = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (int number = 1; std::getline(lines, line); ++number) {
    if (number < kFirstLine || number >= kFirstLine + kLines) continue;
    std::size_t end = std::min(line.size(), line.find("--"));
    for (std::size_t i = 0; i + 2 < end; ++i) {
      bool starts = std::isalpha(static_cast<unsigned char>(line[i])) && (i == 0 || !isWordByte(line[i - 1]));
      if (starts && isWordByte(line[i + 1]) && isWordByte(line[i + 2]))
        positions.emplace_back(number, static_cast<int>(i) + 3);
    }
  }
  return positions;
}

// Request `j` of client `c`, over the unit files 0 to kUnits - 1.
std::string mixedRequest(const std::vector<Unit>& units, bool typing, int c, int j) {
  int unit = (c * 7 + j) % kUnits;
  const std::string& text = units[unit].text;
  std::string file = "lib_0/unit_" + std::to_string(unit) + ".vhd";
  json loc = {{"file", file}, {"contents", text}, {"line", kFirstLine + j % kLines}, {"column", 5}};
  const auto& typed = units[unit].typingPositions;
  if (typing && j % 5 == 1 && !typed.empty()) {
    auto [line, column] = typed[(j / 5) % typed.size()];
    loc["line"] = line;
    loc["column"] = column;
  }
  switch (j % 5) {
    case 0: return request("lint", {{"contents", text}, {"filepath", file}}, j);
    case 1: return request("completions", {{"loc", loc}}, j);
    case 2: return request("definitions", {{"loc", loc}}, j);
    case 3: return request("references", {{"ident", "ent_" + std::to_string(unit)}}, j);
    default: return request("info", json::array(), j);
  }
}

struct Timing {
  double milliseconds;
  int method;  // index into kMethods
  std::size_t answerBytes;
};

void printPercentiles(const char* name, std::vector<Timing> timings) {
  if (timings.empty()) return;
  std::sort(timings.begin(), timings.end(),
            [](const Timing& a, const Timing& b) { return a.milliseconds < b.milliseconds; });
  auto at = [&](double q) {
    return timings[std::min(timings.size() - 1, static_cast<std::size_t>(q * timings.size()))].milliseconds;
  };
  double bytes = 0;
  for (const Timing& t : timings) bytes += static_cast<double>(t.answerBytes);
  std::printf("%-12s %6zu requests  p50 %8.2f  p90 %8.2f  p99 %8.2f  max %8.2f ms  answer %.0f bytes on average\n",
              name, timings.size(), at(0.5), at(0.9), at(0.99), timings.back().milliseconds,
              bytes / static_cast<double>(timings.size()));
}

std::string serverMemory(int pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line, out;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0 || line.rfind("VmHWM:", 0) == 0) out += line + "  ";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mix = argc > 4 ? argv[4] : "mixed";
  if (argc < 2 || ::chdir(argv[1]) != 0 || (mix != "mixed" && mix != "typing")) {
    std::cerr << "usage: server_load_bench PROJECT_DIR [CLIENTS] [REQUESTS] [mixed|typing]\n";
    return 2;
  }
  const bool typing = mix == "typing";
  const int clients = argc > 2 ? std::atoi(argv[2]) : 64;
  const int perClient = argc > 3 ? std::atoi(argv[3]) : 1000;
  json info = json::parse(ask(request("info", json::array(), 0))).at("result");
  const int pid = info.at("processPID");
  std::cout << "server " << pid << ": " << info.dump() << "\n" << serverMemory(pid) << "\n";

  std::vector<Unit> units;
  for (int unit = 0; unit < kUnits; ++unit) {
    std::string text = corvane::services::readFileBytes("lib_0/unit_" + std::to_string(unit) + ".vhd");
    auto positions = typingPositions(text);
    units.push_back({std::move(text), std::move(positions)});
  }
  std::vector<std::vector<Timing>> latencies(clients);
  std::atomic<int> unanswered{0};
  std::atomic<int> errorAnswers{0};
  const auto start = Clock::now();
  std::vector<std::thread> threads;
  for (int c = 0; c < clients; ++c)
    threads.emplace_back([&, c] {
      for (int j = 0; j < perClient; ++j) {
        std::string r = mixedRequest(units, typing, c, j);
        auto sent = Clock::now();
        std::string answer = ask(r);
        double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
        latencies[c].push_back({milliseconds, j % 5, answer.size()});
        // Checked without building the value, which would cost the clients more than the server
        // spends on a large answer. The server writes "error" as the first member of an error answer.
        if (answer.empty() || answer.front() != '{' || !json::accept(answer))
          ++unanswered;
        else if (answer.rfind(R"({"error":)", 0) == 0)
          ++errorAnswers;
      }
    });
  for (std::thread& t : threads) t.join();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

  std::vector<Timing> all;
  for (const auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
  std::printf("%s mix: %zu requests from %d clients in %.2f s: %.0f requests/s\n", mix.c_str(), all.size(), clients,
              seconds, all.size() / seconds);
  printPercentiles("all", all);
  for (int method = 0; method < 5; ++method) {
    std::vector<Timing> of;
    for (const Timing& t : all)
      if (t.method == method) of.push_back(t);
    printPercentiles(kMethods[method], std::move(of));
  }
  std::cout << "unanswered: " << unanswered << ", error answers: " << errorAnswers << "\n" << serverMemory(pid) << "\n";
  return unanswered == 0 ? 0 : 1;
}
