// Output that cannot be written: a full device, a reader that went away.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/run_corvane.h"
#include "app/server/server_process.h"
#include "services/temp_dir.h"

namespace corvane::testing {
namespace {

struct Outcome {
  bool exited = false;  // false when a signal ended the program
  int status = -1;
  std::string err;
};

// Starts the program as a shell would, with SIGPIPE's default action (which ends the process),
// whatever this test process does with the signal: a child inherits an ignored signal.
pid_t startAsFromAShell(const std::vector<std::string>& command, const std::string& directory, int in, int out,
                        int err) {
  struct sigaction previous {};
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  ::sigaction(SIGPIPE, &byDefault, &previous);
  pid_t child = startProgram(command, directory, in, out, err);
  ::sigaction(SIGPIPE, &previous, nullptr);
  return child;
}

// Runs corvane in the directory with standard output on `out`, standard input read from `input`.
Outcome runWithOutput(const std::vector<std::string>& arguments, const std::string& directory, int out,
                      const std::string& input = "/dev/null") {
  std::string errPath = makeTemporaryFile("err");
  int in = ::open(input.c_str(), O_RDONLY | O_CLOEXEC);
  int err = ::open(errPath.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  std::vector<std::string> command{CORVANE_BINARY};
  command.insert(command.end(), arguments.begin(), arguments.end());
  pid_t child = startAsFromAShell(command, directory, in, out, err);
  ::close(in);
  ::close(err);
  int status = 0;
  Outcome outcome;
  if (::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    outcome.exited = true;
    outcome.status = WEXITSTATUS(status);
  }
  outcome.err = readFileText(errPath);
  std::remove(errPath.c_str());
  return outcome;
}

struct Project {
  TempDir dir;
  Project() {
    dir.write("corvane-config.yaml", "Libraries:\n  - name: work\n    paths: [\"*.vhd\"]\n");
    dir.write("a.vhd", "entity a is end;\nfoo\n");
    dir.write("b.vhd", "entity b is end;\n");  // no syntax error: ctags says nothing of it
  }
};

const std::vector<std::vector<std::string>> kWritingCommands = {
    {"lint", "a.vhd"}, {"lint", "--compact", "a.vhd"}, {"ctags", "-o", "-", "b.vhd"}, {"check-config"}};

TEST(OutputFailureBinary, AFullDeviceFailsTheCommand) {
  Project project;
  for (const auto& arguments : kWritingCommands) {
    int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    Outcome run = runWithOutput(arguments, project.dir.path(), full);
    ::close(full);
    EXPECT_EQ(run.status, 1) << arguments.front();
    EXPECT_EQ(run.err, "corvane: standard output: cannot write: No space left on device\n") << arguments.front();
  }
}

// The language server's first message cannot go out: told as the other commands tell it.
TEST(OutputFailureBinary, AFullDeviceEndsTheLanguageServerWithTheSameWords) {
  Project project;
  const std::string body = R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"capabilities":{}}})";
  const std::string input = project.dir.write("in", "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
  int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  Outcome run = runWithOutput({"lsp"}, project.dir.path(), full, input);
  ::close(full);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "corvane: standard output: cannot write: No space left on device\n");
}

// No signal ends the program, and no word follows a reader that took what it wanted and left
// (`check-config | head -1`): the command fails quietly.
TEST(OutputFailureBinary, AReaderThatWentAwayFailsTheCommand) {
  Project project;
  for (const auto& arguments : kWritingCommands) {
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    ::close(ends[0]);
    Outcome run = runWithOutput(arguments, project.dir.path(), ends[1]);
    ::close(ends[1]);
    EXPECT_TRUE(run.exited) << arguments.front();
    EXPECT_EQ(run.status, 1) << arguments.front();
    EXPECT_EQ(run.err, "") << arguments.front();
  }
}

// The server's output and log lines going nowhere do not end it: it answers, and stops when asked.
TEST(OutputFailureBinary, TheServerOutlivesItsClosedOutput) {
  Project project;
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  ::close(ends[0]);
  int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  pid_t server = startAsFromAShell({CORVANE_BINARY, "server"}, project.dir.path(), in, ends[1], ends[1]);
  ::close(in);
  ::close(ends[1]);
  const std::string socket = project.dir / "corvane.sock";
  const std::string info = R"({"jsonrpc":"2.0","method":"info","id":1})";
  std::string answer;
  int status = 0;
  bool ended = false;
  for (int attempt = 0; attempt < 3000 && answer.empty() && !ended; ++attempt) {
    ended = ::waitpid(server, &status, WNOHANG) == server;
    struct stat entry {};
    if (!ended && ::stat(socket.c_str(), &entry) == 0 && S_ISSOCK(entry.st_mode)) {
      try {
        answer = askServer(socket, info);
      } catch (const std::exception&) {
      }
    }
    if (answer.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (!ended) {
    EXPECT_NE(answer.find("\"processPID\":" + std::to_string(server)), std::string::npos) << answer;
    if (answer.empty()) {
      ::kill(server, SIGKILL);
    } else {
      sendAndLeave(socket, R"({"jsonrpc":"2.0","method":"kill"})");
    }
    ASSERT_EQ(::waitpid(server, &status, 0), server);
  }
  EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
}

}  // namespace
}  // namespace corvane::testing
