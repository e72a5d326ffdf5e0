// Load test of a running `corvane server`: CLIENTS threads each send REQUESTS requests, one
// connection per request, mixing lint, completions, definitions, references and info over files of
// a project written by bench/generate_project.py. Prints throughput, latency percentiles overall and
// per method, and the server's memory; exits 1 when a request goes unanswered (error answers are
// counted apart).
//
// MIX is "mixed" (the default: every location request at column 5 of a line, where the typed
// prefix is mostly empty) or "typing" (completions just after the first two letters of a word, as
// an editor asks while the user types; the other requests as in "mixed"). IDLE connections (none
// by default) are opened before the load and held through it without sending a byte, as stuck
// clients would; they must not slow the others.
//
//   bench/generate_project.py /tmp/proj --files 5000 && (cd /tmp/proj && corvane server &)
//   build-bench/server_load_bench /tmp/proj 64 1000 [MIX] [IDLE]
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "services/io/read_bytes.h"
#include "socket_request.h"
#include "text/utf8.h"

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

int connectToServer() { return corvane::bench::connectToServer("corvane.sock"); }

std::string ask(const std::string& request) { return corvane::bench::askServer("corvane.sock", request); }

// Connections that send nothing, held open beside the load, as stuck clients would.
class IdleConnections {
 public:
  explicit IdleConnections(int count) {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
      files.rlim_cur = files.rlim_max;
      ::setrlimit(RLIMIT_NOFILE, &files);
    }
    for (int i = 0; i < count; ++i)
      if (int fd = connectToServer(); fd >= 0) fds_.push_back(fd);
  }
  ~IdleConnections() {
    for (int fd : fds_) ::close(fd);
  }
  std::size_t opened() const { return fds_.size(); }
  // How many the server has closed so far.
  std::size_t closedByServer() const {
    std::size_t closed = 0;
    for (int fd : fds_) {
      pollfd readable{fd, POLLIN, 0};
      char byte;
      if (::poll(&readable, 1, 0) == 1 && ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0) ++closed;
    }
    return closed;
  }

 private:
  std::vector<int> fds_;
};

// Whether `text` is one JSON value with nothing but white space around it, exactly as json::accept
// judges it, at a fraction of its cost. With 64 client threads on the machine's cores, checking
// the large completion answers with json::accept took the clients four times the CPU the server
// spent answering, and that CPU was taken from the server. main() holds this check to
// json::accept on a table of cases before the load starts.
bool isJsonText(std::string_view text) {
  if (!corvane::text::isValidUtf8(text)) return false;  // bytes above 0x7F can only stand in strings
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte order mark, as json::accept skips it
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  auto isHex = [&](char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
  const std::size_t size = text.size();
  std::size_t i = 0;
  auto skipSpace = [&] {
    while (i < size && isSpace(text[i])) ++i;
  };
  auto hex4 = [&](std::size_t at) {
    unsigned value = 0;
    for (std::size_t k = at; k < at + 4; ++k)
      value = value * 16 + static_cast<unsigned>(isDigit(text[k]) ? text[k] - '0' : (text[k] | 0x20) - 'a' + 10);
    return value;
  };
  auto isEscapeAt = [&](std::size_t at) {  // "\uXXXX" at `at`
    return at + 6 <= size && text[at] == '\\' && text[at + 1] == 'u' && isHex(text[at + 2]) &&
           isHex(text[at + 3]) && isHex(text[at + 4]) && isHex(text[at + 5]);
  };
  auto string = [&] {  // from the opening quote
    for (++i; i < size; ++i) {
      auto byte = static_cast<unsigned char>(text[i]);
      if (byte == '"') {
        ++i;
        return true;
      }
      if (byte < 0x20) return false;
      if (byte != '\\') continue;
      if (++i == size) return false;
      char escaped = text[i];
      if (escaped == 'u') {
        if (!isEscapeAt(i - 1)) return false;
        unsigned unit = hex4(i + 1);
        i += 4;
        if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
          if (!isEscapeAt(i + 1)) return false;
          unsigned low = hex4(i + 3);
          if (low < 0xDC00 || low > 0xDFFF) return false;
          i += 6;
        }
      } else if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos) {
        return false;
      }
    }
    return false;
  };
  auto number = [&] {
    const std::size_t begin = i;
    if (i < size && text[i] == '-') ++i;
    if (i == size || !isDigit(text[i])) return false;
    if (text[i++] != '0')
      while (i < size && isDigit(text[i])) ++i;
    bool whole = true;
    if (i < size && text[i] == '.') {
      whole = false;
      if (++i == size || !isDigit(text[i])) return false;
      while (i < size && isDigit(text[i])) ++i;
    }
    if (i < size && (text[i] == 'e' || text[i] == 'E')) {
      whole = false;
      if (++i < size && (text[i] == '+' || text[i] == '-')) ++i;
      if (i == size || !isDigit(text[i])) return false;
      while (i < size && isDigit(text[i])) ++i;
    }
    // A number too large for 64 bits is read as a double, and one that overflows is refused.
    if (whole && i - begin <= 18) return true;
    return std::isfinite(std::strtod(std::string(text.substr(begin, i - begin)).c_str(), nullptr));
  };
  std::vector<char> open;  // '[' or '{', innermost last
  skipSpace();
  while (true) {
    // A value.
    if (i == size) return false;
    char c = text[i];
    if (c == '{' || c == '[') {
      open.push_back(c);
      ++i;
      skipSpace();
      if (i < size && text[i] == (c == '{' ? '}' : ']')) {
        open.pop_back();
        ++i;
      } else if (c == '{') {
        if (i == size || text[i] != '"' || !string()) return false;
        skipSpace();
        if (i == size || text[i++] != ':') return false;
        skipSpace();
        continue;
      } else {
        continue;
      }
    } else if (c == '"') {
      if (!string()) return false;
    } else if (c == '-' || isDigit(c)) {
      if (!number()) return false;
    } else {
      bool matched = false;
      for (std::string_view literal : {"true", "false", "null"})
        if (text.substr(i, literal.size()) == literal) {
          i += literal.size();
          matched = true;
          break;
        }
      if (!matched) return false;
    }
    // After a value: close containers, or go on to the next element or member.
    while (true) {
      skipSpace();
      if (open.empty()) return i == size || text[i] == '\0';  // json::accept reads a NUL byte as the end
      if (i == size) return false;
      char next = text[i++];
      if (next == (open.back() == '{' ? '}' : ']')) {
        open.pop_back();
        continue;
      }
      if (next != ',') return false;
      skipSpace();
      if (open.back() == '{') {
        if (i == size || text[i] != '"' || !string()) return false;
        skipSpace();
        if (i == size || text[i++] != ':') return false;
        skipSpace();
      }
      break;
    }
  }
}

// Cases where isJsonText must judge as json::accept does; false when one differs.
bool checkAgreesWithJsonAccept() {
  const std::string cases[] = {
      "{}", "[]", " [1, -2.5e+3, 0, -0, 1E2, true, false, null] ", R"({"a":{"b":["c",{}]},"d":"\u00e9\ud83d\ude00"})",
      "{\"\xc3\xa9\":\"\xf0\x9f\x98\x80\"}", "[1e400]", "[-1e400]", "[123456789012345678901234567890]",
      "[1" + std::string(400, '0') + "]", "[18446744073709551615]", "[-9223372036854775809]",
      "", " ", "{", "[1,]", "[,1]", R"({"a"})", R"({"a":})", R"({"a":1,})", R"({1:2})", "[01]", "[1.]", "[.5]",
      "[-]", "[1e]", "[1e+]", "[+1]", "[tru]", "[nul]", "[True]", "{} x", "{}{}", "[1 2]", R"(["\x"])",
      R"(["\u12"])", R"(["\ud800"])", R"(["\udc00"])", R"(["\ud800\u0041"])", R"(["\ud800x"])",
      "[\"a\x01\"]", "[\"a\tb\"]", "[\"\xc0\x80\"]", "[\"\xed\xa0\x80\"]", "[\"\xf4\x90\x80\x80\"]",
      "[\"\xc3\"]", "[\xc3\xa9]", "[\"abc", "[\"abc\\", std::string("[\"a\0b\"]", 7), std::string("[1]\0", 4), std::string("[1] \0x", 6),
      std::string(600, '[') + std::string(600, ']'), std::string(600, '[') + std::string(599, ']'),
      R"({"a":1 "b":2})", R"({"a" : [ 1 , { "b" : null } ] })", "\t\r\n{}\n", "[\"/\\/\"]",
      "\xEF\xBB\xBF{}", "\xEF\xBB{}", " \xEF\xBB\xBF{}"};
  for (const std::string& text : cases)
    if (isJsonText(text) != json::accept(text)) {
      std::cerr << "answer check differs from json::accept on: " << text << "\n";
      return false;
    }
  return true;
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
  std::string textJson;  // the text as a JSON string literal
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

// The bytes mixedRequest gives, put together from the unit's text encoded once: building each
// request as a JSON value copied and escaped the file's text several times, and that was most of
// what the clients spent apart from checking answers. main() holds it to mixedRequest.
std::string quickRequest(const std::vector<Unit>& units, bool typing, int c, int j) {
  int unit = (c * 7 + j) % kUnits;
  std::string file = "\"lib_0/unit_" + std::to_string(unit) + ".vhd\"";
  int line = kFirstLine + j % kLines;
  int column = 5;
  const auto& typed = units[unit].typingPositions;
  if (typing && j % 5 == 1 && !typed.empty()) std::tie(line, column) = typed[(j / 5) % typed.size()];
  auto loc = [&] {
    return R"({"loc":{"column":)" + std::to_string(column) + R"(,"contents":)" + units[unit].textJson +
           R"(,"file":)" + file + R"(,"line":)" + std::to_string(line) + "}}";
  };
  auto call = [&](std::string_view method, const std::string& params) {
    return R"({"id":)" + std::to_string(j) + R"(,"jsonrpc":"2.0","method":")" + std::string(method) +
           R"(","params":)" + params + "}";
  };
  switch (j % 5) {
    case 0: return call("lint", R"({"contents":)" + units[unit].textJson + R"(,"filepath":)" + file + "}");
    case 1: return call("completions", loc());
    case 2: return call("definitions", loc());
    case 3: return call("references", R"({"ident":"ent_)" + std::to_string(unit) + R"("})");
    default: return call("info", "[]");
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

// CPU seconds the server process has used so far, user and system.
double serverCpuSeconds(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));  // the fields after the command name
  std::string field;
  double ticks = 0;
  for (int number = 3; fields >> field && number <= 15; ++number)
    if (number == 14 || number == 15) ticks += std::stod(field);
  return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

double ownCpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double threadCpuSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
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
    std::cerr << "usage: server_load_bench PROJECT_DIR [CLIENTS] [REQUESTS] [mixed|typing] [IDLE]\n";
    return 2;
  }
  if (!checkAgreesWithJsonAccept()) return 2;
  const bool typing = mix == "typing";
  const int clients = argc > 2 ? std::atoi(argv[2]) : 64;
  const int perClient = argc > 3 ? std::atoi(argv[3]) : 1000;
  const int idleCount = argc > 5 ? std::atoi(argv[5]) : 0;
  json info = json::parse(ask(request("info", json::array(), 0))).at("result");
  const int pid = info.at("processPID");
  std::cout << "server " << pid << ": " << info.dump() << "\n" << serverMemory(pid) << "\n";

  std::vector<Unit> units;
  for (int unit = 0; unit < kUnits; ++unit) {
    std::string text = corvane::services::readFileBytes("lib_0/unit_" + std::to_string(unit) + ".vhd");
    auto positions = typingPositions(text);
    std::string textJson = json(text).dump();
    units.push_back({std::move(text), std::move(textJson), std::move(positions)});
  }
  // Every request of a few clients, in both mixes, byte for byte as the JSON value gives it.
  for (bool mixTyping : {false, true})
    for (int c = 0; c < std::min(clients, 4); ++c)
      for (int j = 0; j < perClient; ++j)
        if (quickRequest(units, mixTyping, c, j) != mixedRequest(units, mixTyping, c, j)) {
          std::cerr << "request " << j << " of client " << c << " differs from its JSON value\n";
          return 2;
        }
  IdleConnections idle(idleCount);
  std::vector<std::vector<Timing>> latencies(clients);
  std::atomic<int> unanswered{0};
  std::atomic<int> errorAnswers{0};
  std::vector<double> checkSeconds(clients);
  const double serverCpuBefore = serverCpuSeconds(pid);
  const double clientCpuBefore = ownCpuSeconds();
  const auto start = Clock::now();
  std::vector<std::thread> threads;
  for (int c = 0; c < clients; ++c)
    threads.emplace_back([&, c] {
      // Keeps its capacity from one request to the next, and is touched once before: an editor's
      // buffer is warm, and 32 clients faulting in their first large answer at once time themselves.
      std::string answer(std::size_t{4} << 20, ' ');
      answer.clear();
      for (int j = 0; j < perClient; ++j) {
        std::string r = quickRequest(units, typing, c, j);
        auto sent = Clock::now();
        corvane::bench::askServer("corvane.sock", r, answer);
        double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
        latencies[c].push_back({milliseconds, j % 5, answer.size()});
        double checking = threadCpuSeconds();
        // Checked without building the value, which would cost the clients more than the server
        // spends on a large answer. The server writes "error" as the first member of an error answer.
        if (answer.empty() || answer.front() != '{' || !isJsonText(answer))
          ++unanswered;
        else if (answer.rfind(R"({"error":)", 0) == 0)
          ++errorAnswers;
        checkSeconds[c] += threadCpuSeconds() - checking;
      }
    });
  for (std::thread& t : threads) t.join();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const double serverCpu = serverCpuSeconds(pid) - serverCpuBefore;
  const double clientCpu = ownCpuSeconds() - clientCpuBefore;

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
  // The clients share the cores with the server: what they spend is taken from it.
  double checking = 0;
  for (double s : checkSeconds) checking += s;
  std::printf("cpu: server %.2f s, clients %.2f s (answer checks %.2f s) over %.2f s\n", serverCpu, clientCpu,
              checking, seconds);
  std::cout << "unanswered: " << unanswered << ", error answers: " << errorAnswers << "\n" << serverMemory(pid) << "\n";
  if (idleCount > 0)
    std::cout << "idle connections: " << idle.opened() << " held through the run, " << idle.closedByServer()
              << " closed by the server by its end\n";
  return unanswered == 0 ? 0 : 1;
}
