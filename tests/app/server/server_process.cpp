/*
 * Runs the server binary as a child process for tests and talks to it over its Unix socket. The
 * child's output goes to temporary files, not pipes, so it can't block on a full pipe and its text
 * can still be read after it ends. The exit status, once collected, is kept in status_, which also
 * tells the destructor that nothing is left to kill.
 */
#include "app/server/server_process.h"

#include "app/run_corvane.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace corvane::testing {


ServerProcess::ServerProcess(const std::string& directory, const std::vector<std::string>& arguments)
    : outPath_(makeTemporaryFile("server-out")), errPath_(makeTemporaryFile("server-err")) {
  std::vector<std::string> command{CORVANE_BINARY, "server"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
  int out = open(outPath_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  int err = open(errPath_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  pid_ = startProgram(std::move(command), directory, in, out, err);
  for (int fd : {in, out, err})
    if (fd >= 0) close(fd);
}

ServerProcess::~ServerProcess() {
  // Once the child has been waited for, its pid may belong to another process, so a kill then
  // could hit a stranger.
  if (pid_ > 0 && !status_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  std::remove(outPath_.c_str());
  std::remove(errPath_.c_str());
}

bool ServerProcess::waitForOutput(const std::string& text, std::chrono::seconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (out().find(text) != std::string::npos) return true;
    // The child may write the text and exit after the look above, so the file is read once more.
    if (waitForExit(std::chrono::seconds(0))) return out().find(text) != std::string::npos;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

std::optional<int> ServerProcess::waitForExit(std::chrono::seconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (!status_) {
    int status = 0;
    pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      // An exit(3) gives 3; death by a signal gives -1.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      break;
    }
    // Checked after waitpid, so a limit of zero still looks once.
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return status_;
}

std::string ServerProcess::out() const { return readFileText(outPath_); }
std::string ServerProcess::err() const { return readFileText(errPath_); }

int connectAndSend(const std::string& socketPath, const std::string& request) {
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    close(fd);
    throw std::runtime_error("cannot connect to " + socketPath);
  }
  // The 30 seconds apply to each recv, not to the whole answer.
  timeval limit{30, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
  std::size_t written = 0;
  while (written < request.size()) {
    // One send may take only part of the request; MSG_NOSIGNAL turns a closed peer into an error
    // instead of a SIGPIPE that would end the test.
    ssize_t n = send(fd, request.data() + written, request.size() - written, MSG_NOSIGNAL);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  return fd;
}

void sendAndLeave(const std::string& socketPath, const std::string& request) {
  close(connectAndSend(socketPath, request));
}

std::string askServer(const std::string& socketPath, const std::string& request, bool shutDownWriting) {
  int fd = connectAndSend(socketPath, request);
  if (shutDownWriting) shutdown(fd, SHUT_WR);
  std::string answer;
  char buffer[65536];
  while (true) {
    ssize_t n = recv(fd, buffer, sizeof(buffer), 0);
    // Zero is the server's close; a timeout or error also ends the loop, and what came so far is
    // returned.
    if (n <= 0) break;
    answer.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  return answer;
}

}  // namespace corvane::testing
