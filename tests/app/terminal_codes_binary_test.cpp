// Colour codes of the real binary: none into a pipe, none on a terminal with NO_COLOR set, and
// there on a terminal otherwise.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/run_corvane.h"
#include "services/temp_dir.h"

namespace corvane::testing {
namespace {

enum class Sink { Pipe, Terminal };

// Runs the binary in `directory` with standard output and standard error on one pipe or one
// pseudo-terminal, and gives all it wrote there.
std::string outputOn(Sink sink, const std::vector<std::string>& arguments, const std::string& directory,
                     const std::vector<std::string>& environment) {
  int reader = -1;
  int writer = -1;
  if (sink == Sink::Pipe) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return "no pipe";
    reader = ends[0];
    writer = ends[1];
  } else {
    reader = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (reader < 0 || ::grantpt(reader) != 0 || ::unlockpt(reader) != 0) return "no terminal";
    writer = ::open(::ptsname(reader), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios mode{};
    if (writer < 0 || ::tcgetattr(writer, &mode) != 0) return "no terminal";
    ::cfmakeraw(&mode);  // line feeds as written
    ::tcsetattr(writer, TCSANOW, &mode);
  }
  int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  std::vector<std::string> command{CORVANE_BINARY};
  command.insert(command.end(), arguments.begin(), arguments.end());
  pid_t child = startProgram(command, directory, in, writer, writer, environment);
  ::close(in);
  ::close(writer);
  // Ends at end of file (pipe) or EIO (terminal) once the child has closed its side.
  std::string text;
  char buffer[4096];
  for (;;) {
    ssize_t got = ::read(reader, buffer, sizeof buffer);
    if (got > 0) {
      text.append(buffer, static_cast<std::size_t>(got));
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  ::close(reader);
  int status = 0;
  if (child > 0) ::waitpid(child, &status, 0);
  return text;
}

TEST(TerminalCodesBinary, OnlyATerminalWithoutNoColourGetsColours) {
  TempDir dir;
  dir.write("sound.yaml", "Libraries: []\n");
  dir.write("broken.yaml", "- not\n- a mapping\n");
  struct Command {
    std::vector<std::string> arguments;
    std::string plain, coloured;
  };
  const std::vector<Command> commands = {
      {{"-c", "sound.yaml", "check-config"},
       "Found configuration file at: sound.yaml\n\n\nConfig OK\n",
       "Found configuration file at: sound.yaml\n\n\n\x1b[94mConfig OK\n\x1b[0m"},
      {{"-c", "broken.yaml", "check-config"},
       "Found configuration file at: broken.yaml\n\nbroken.yaml:1:1: expected a mapping of settings such as \"Libraries\", found a list\n",
       "Found configuration file at: broken.yaml\n\n\x1b[91mbroken.yaml:1:1: expected a mapping of settings such as \"Libraries\", found "
       "a list\n\x1b[0m"},
  };
  struct Case {
    Sink sink;
    std::string noColour;  // the environment entry
    bool colours;
  };
  const std::vector<Case> cases = {
      {Sink::Pipe, "NO_COLOR", false},
      {Sink::Terminal, "NO_COLOR", true},
      {Sink::Terminal, "NO_COLOR=", true},
      {Sink::Terminal, "NO_COLOR=1", false},
  };
  for (const Case& c : cases) {
    for (const Command& command : commands) {
      EXPECT_EQ(outputOn(c.sink, command.arguments, dir.path(), {c.noColour}),
                c.colours ? command.coloured : command.plain)
          << (c.sink == Sink::Pipe ? "pipe " : "terminal ") << c.noColour << " " << command.arguments[1];
    }
  }
}

}  // namespace
}  // namespace corvane::testing
