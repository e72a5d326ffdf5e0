// How long an editor's whole-file lint waits beside a client that sends all but the last 50 KB of
// the largest request the server takes and then one byte a second: COUNT lint requests of 100 KB,
// one after another, each timed and given up after CAP seconds; then how long the trickling
// client was kept. Run it against a `corvane server` of any project:
//
//   (cd /tmp/proj && corvane server &)
//   build-bench/trickle_bench /tmp/proj/corvane.sock [COUNT] [CAP]
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "socket_request.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

bool sendAll(int fd, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

// Whether the server closed `fd`, looking for `wait` at most.
bool closedBy(int fd, std::chrono::milliseconds wait) {
  pollfd readable{fd, POLLIN, 0};
  char byte;
  return ::poll(&readable, 1, static_cast<int>(wait.count())) == 1 && ::recv(fd, &byte, 1, MSG_DONTWAIT) <= 0;
}

// The whole answer to `request`, or nothing when `cap` passed first.
bool answered(const std::string& socketPath, const std::string& request, std::chrono::seconds cap) {
  int fd = corvane::bench::connectToServer(socketPath);
  if (fd < 0 || !sendAll(fd, request)) return false;
  const auto end = Clock::now() + cap;
  std::string answer;
  char buffer[65536];
  while (Clock::now() < end) {
    pollfd readable{fd, POLLIN, 0};
    if (::poll(&readable, 1, 100) != 1) continue;
    ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
    if (n <= 0) break;
    answer.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return answer.find("\"result\"") != std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: trickle_bench SOCKET [COUNT] [CAP]\n");
    return 2;
  }
  const std::string socketPath = argv[1];
  const int count = argc > 2 ? std::atoi(argv[2]) : 5;
  const std::chrono::seconds cap(argc > 3 ? std::atoi(argv[3]) : 40);

  const std::size_t largest = std::size_t{64} << 20;
  std::string trickle = R"({"jsonrpc":"2.0","method":"lint","id":1,"params":{"filepath":"t.vhd","contents":")";
  trickle.append(largest - 50'000 - trickle.size(), 'x');
  int trickler = corvane::bench::connectToServer(socketPath);
  const auto trickleStart = Clock::now();
  if (trickler < 0 || !sendAll(trickler, trickle)) {
    std::fprintf(stderr, "trickle_bench: cannot send to %s\n", socketPath.c_str());
    return 1;
  }
  std::printf("trickling client: %.2f MiB sent in %.2f s, then a byte a second\n",
              static_cast<double>(trickle.size()) / (1 << 20), secondsSince(trickleStart));
  std::atomic<bool> done = false;
  std::atomic<double> keptFor = -1;
  std::thread dripping([&] {
    while (!done) {
      if (closedBy(trickler, std::chrono::milliseconds(1000)) || !sendAll(trickler, "x")) {
        keptFor = secondsSince(trickleStart);
        return;
      }
    }
  });

  std::string text;
  while (text.size() < 100'000) text += R"(entity e is\nend entity e;\n-- a comment line of the file\n)";  // escaped for JSON
  const std::string lint = R"({"jsonrpc":"2.0","method":"lint","id":2,"params":{"filepath":"a.vhd","contents":")" +
                           text + R"("}})";
  int failed = 0;
  for (int i = 0; i < count; ++i) {
    const auto start = Clock::now();
    bool ok = answered(socketPath, lint, cap);
    double waited = secondsSince(start);
    if (ok) {
      std::printf("lint of 100 KB %d: answered in %.3f s\n", i + 1, waited);
    } else {
      std::printf("lint of 100 KB %d: no answer after %.1f s\n", i + 1, waited);
      ++failed;
    }
  }
  // How long the trickling client is kept, looked at for the cap at most.
  const auto end = Clock::now() + cap;
  while (keptFor < 0 && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  done = true;
  dripping.join();
  if (keptFor >= 0)
    std::printf("trickling client closed by the server after %.1f s\n", keptFor.load());
  else
    std::printf("trickling client still served after %.1f s\n", secondsSince(trickleStart));
  ::close(trickler);
  return failed == 0 ? 0 : 1;
}
