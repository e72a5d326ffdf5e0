// Load test of a running `corvane server`: CLIENTS threads each send REQUESTS requests, one
// connection per request, mixing lint, completions, definitions, references and info over files of
// a project written by bench/generate_project.py. Prints throughput, latency percentiles and the
// server's memory; exits 1 when a request goes unanswered (error answers are counted apart).
//
//   bench/generate_project.py /tmp/proj --files 5000 && (cd /tmp/proj && corvane server &)
//   build-bench/server_load_bench /tmp/proj 64 1000
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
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

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string request(const std::string& method, json params, int id) {
  return json{{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}, {"id", id}}.dump();
}

constexpr int kUnits = 100;

// Request `j` of client `c`, over the unit files 0 to kUnits - 1.
std::string mixedRequest(const std::vector<std::string>& texts, int c, int j) {
  int unit = (c * 7 + j) % kUnits;
  std::string file = "lib_0/unit_" + std::to_string(unit) + ".vhd";
  json loc = {{"file", file}, {"contents", texts[unit]}, {"line", 60 + j % 40}, {"column", 5}};
  switch (j % 5) {
    case 0: return request("lint", {{"contents", texts[unit]}, {"filepath", file}}, j);
    case 1: return request("completions", {{"loc", loc}}, j);
    case 2: return request("definitions", {{"loc", loc}}, j);
    case 3: return request("references", {{"ident", "ent_" + std::to_string(unit)}}, j);
    default: return request("info", json::array(), j);
  }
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
  if (argc < 2 || ::chdir(argv[1]) != 0) {
    std::cerr << "usage: server_load_bench PROJECT_DIR [CLIENTS] [REQUESTS]\n";
    return 2;
  }
  const int clients = argc > 2 ? std::atoi(argv[2]) : 64;
  const int perClient = argc > 3 ? std::atoi(argv[3]) : 1000;
  json info = json::parse(ask(request("info", json::array(), 0))).at("result");
  const int pid = info.at("processPID");
  std::cout << "server " << pid << ": " << info.dump() << "\n" << serverMemory(pid) << "\n";

  std::vector<std::string> texts;
  for (int unit = 0; unit < kUnits; ++unit) texts.push_back(readFile("lib_0/unit_" + std::to_string(unit) + ".vhd"));
  std::vector<std::vector<double>> latencies(clients);
  std::atomic<int> unanswered{0};
  std::atomic<int> errorAnswers{0};
  const auto start = Clock::now();
  std::vector<std::thread> threads;
  for (int c = 0; c < clients; ++c)
    threads.emplace_back([&, c] {
      for (int j = 0; j < perClient; ++j) {
        std::string r = mixedRequest(texts, c, j);
        auto sent = Clock::now();
        std::string answer = ask(r);
        latencies[c].push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        json parsed = json::parse(answer, nullptr, false);
        if (!parsed.is_object())
          ++unanswered;
        else if (!parsed.contains("result"))
          ++errorAnswers;
      }
    });
  for (std::thread& t : threads) t.join();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

  std::vector<double> all;
  for (const auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
  std::sort(all.begin(), all.end());
  auto at = [&](double q) { return all[std::min(all.size() - 1, static_cast<std::size_t>(q * all.size()))]; };
  std::printf("%zu requests from %d clients in %.2f s: %.0f requests/s\n", all.size(), clients, seconds,
              all.size() / seconds);
  std::printf("latency ms: p50 %.2f  p90 %.2f  p99 %.2f  max %.2f\n", at(0.5), at(0.9), at(0.99), all.back());
  std::cout << "unanswered: " << unanswered << ", error answers: " << errorAnswers << "\n" << serverMemory(pid) << "\n";
  return unanswered == 0 ? 0 : 1;
}
