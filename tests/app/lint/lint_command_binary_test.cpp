#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/control_character_runs.h"
#include "app/run_corvane.h"
#include "services/temp_dir.h"

namespace {

using corvane::testing::runCorvane;
using corvane::testing::RunResult;
using corvane::testing::TempDir;

const std::string kBlinky = std::string(CORVANE_SOURCE_DIR) + "/examples/blinky";

// The one syntax error of the example project: a missing `;`.
const std::string kBlinkyError = "./rtl/uart_tx.vhd:29:7";
const std::string kBlinkyMessage = "unexpected 'e' expecting \"after\", \"when\", ',', ';', or the rest of term ";

// The line of a word where a design unit should begin.
std::string strayWordLine(const std::string& position, const std::string& word) {
  return position + ": unexpected \"" + word +
         "<newline>\" expecting \"architecture\", \"configuration\", \"entity\", or \"package\" \n";
}

// The example's configuration file makes its directory the working directory, wherever below it
// (or with `-c`, wherever) the command starts. An argument that finds nothing is named on standard
// error; a named file that does not exist, or no argument at all, fails the run.
TEST(LintCommandBinary, ReportsTheOneSyntaxErrorOfTheExampleInBothForms) {
  struct Case {
    std::string workingDirectory;
    std::vector<std::string> arguments;
    std::string out;
    std::string err = "";
    int status = 0;
  };
  const std::string plain = kBlinkyError + ": " + kBlinkyMessage + "\n";
  const std::string compact = kBlinkyError + ":e:" + kBlinkyMessage + "\n";
  const std::vector<Case> cases = {
      {kBlinky, {"lint", "rtl/**/*.vhd"}, plain},
      {kBlinky, {"lint", "-c", "rtl/**/*.vhd"}, compact},
      {kBlinky + "/rtl/sim", {"lint", "rtl/*.vhd", "--compact"}, compact},
      {CORVANE_SOURCE_DIR, {"-c", "examples/blinky/corvane-config.yaml", "lint", "rtl/uart_tx.vhd"}, plain},
      {kBlinky, {"lint", "rtl/counter.vhd", "rtl/sim/*.vhd", "nomatch/*.vhd"}, "", "nomatch/*.vhd: no file matches\n"},
      {kBlinky, {"lint", "rtl/nonexist.vhd", "rtl/uart_tx.vhd", "missing.vhd"}, plain,
       "rtl/nonexist.vhd: no such file\nmissing.vhd: no such file\n", 1},
      {kBlinky, {"lint"}, "", "lint: no file given\n", 1},
  };
  for (const Case& c : cases) {
    RunResult run = runCorvane(c.arguments, c.workingDirectory);
    EXPECT_EQ(run.out, c.out) << c.arguments.back();
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, c.status);
  }
}

// Characters that would garble the terminal are written by name, in both forms.
TEST(LintCommandBinary, ControlCharactersInAnUnexpectedRunAreNamed) {
  TempDir dir;
  dir.write("corvane-config.yaml", "Libraries: []\n");
  std::vector<std::string> arguments = {"lint"};
  std::string plain, compact;
  for (const auto& run : corvane::testing::controlCharacterRuns()) {
    const std::string file = "c" + std::to_string(arguments.size()) + ".vhd";
    dir.write(file, run.text);
    arguments.push_back(file);
    plain += "./" + file + ":2:1: " + run.message + "\n";
    compact += "./" + file + ":2:1:e:" + run.message + "\n";
  }
  EXPECT_EQ(runCorvane(arguments, dir.path()).out, plain);
  arguments.push_back("--compact");
  EXPECT_EQ(runCorvane(arguments, dir.path()).out, compact);
}

// Files are parsed side by side but print in the order of the patterns and their matches; a file
// matched twice prints twice.
TEST(LintCommandBinary, PrintsInPatternOrderWhateverOrderTheParsesFinishIn) {
  TempDir dir;
  dir.write("corvane-config.yaml", "Libraries: []\n");
  dir.write("a.vhd", "entity a is end;\nfoo\n");
  std::string big;
  for (int i = 0; i < 2000; ++i) big += "entity e" + std::to_string(i) + " is end;\n";
  dir.write("big.vhd", big + "bar\n");
  RunResult run = runCorvane({"lint", "big.vhd", "a.vhd", "a.vhd", "big.vhd"}, dir.path());
  std::string aLine = strayWordLine("./a.vhd:2:1", "foo");
  std::string bigLine = strayWordLine("./big.vhd:2001:1", "bar");
  EXPECT_EQ(run.out, bigLine + aLine + aLine + bigLine);
  EXPECT_EQ(run.status, 0);
}

// A match that is no regular file is never opened, not even a FIFO that has a writer: it is
// skipped with one line on standard error, and every other file is linted. ".." steps to the
// parent directory.
TEST(LintCommandBinary, EntriesThatAreNoRegularFilesAreSkipped) {
  TempDir dir;
  std::string work = dir.mkdir("work");
  dir.write("work/a.vhd", "foo\n");
  dir.mkdir("work/rtl.vhd");
  std::filesystem::create_symlink("missing", work + "/dangling.vhd");
  std::string fifo = work + "/fifo.vhd";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  int writer = ::open(fifo.c_str(), O_RDWR | O_CLOEXEC);  // a writer that never writes
  int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string socketPath = work + "/sock.vhd";
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  dir.write("work/z.vhd", "bar\n");
  dir.write("shared/s.vhd", "baz\n");

  const std::string aLine = strayWordLine("./a.vhd:1:1", "foo");
  const std::string zLine = strayWordLine("./z.vhd:1:1", "bar");
  const std::string sLine = strayWordLine("./../shared/s.vhd:1:1", "baz");
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"lint", "a.vhd", "rtl.vhd", "dangling.vhd", "fifo.vhd", "sock.vhd", "z.vhd",
                                 "../shared/*.vhd"},
        {"lint", "*.vhd", "../shared/*.vhd"}}) {
    RunResult run = runCorvane(arguments, work);
    EXPECT_EQ(run.out, aLine + zLine + sLine) << arguments.back();
    for (const char* skipped : {"rtl.vhd", "dangling.vhd", "fifo.vhd", "sock.vhd"})
      EXPECT_NE(run.err.find("./" + std::string(skipped) + ": skipped"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 4) << run.err;
    EXPECT_EQ(run.status, 0);
  }
  ::close(writer);
  ::close(listener);
}

// A regular file that cannot be read is still an error, reported after the lines of all the others.
TEST(LintCommandBinary, AnUnreadableFileFailsTheRunAfterTheOthersAreLinted) {
  TempDir dir;
  dir.write("a.vhd", "foo\n");
  std::filesystem::create_symlink("/proc/self/mem", dir / "mem.vhd");  // a regular file whose reads fail
  dir.write("z.vhd", "bar\n");
  RunResult run = runCorvane({"lint", "*.vhd"}, dir.path());
  EXPECT_EQ(run.out, strayWordLine("./a.vhd:1:1", "foo") + strayWordLine("./z.vhd:1:1", "bar"));
  EXPECT_NE(run.err.find("./mem.vhd"), std::string::npos) << run.err;
  EXPECT_EQ(run.status, 1);
}

}  // namespace
