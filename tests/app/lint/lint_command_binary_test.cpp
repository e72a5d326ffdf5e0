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
const std::string kBlinkyError = "./rtl/uart_tx.vhd:28:24";
const std::string kBlinkyMessage = "unexpected 'e' expecting \"after\", \"when\", ',', ';', or the rest of term";

// The line of a word where a design unit should begin.
std::string strayWordLine(const std::string& position, const std::string& word) {
  return position + ": unexpected \"" + word +
         "<newline>\" expecting \"architecture\", \"configuration\", \"context\", \"entity\", or \"package\"\n";
}

// The example's configuration file makes its directory the working directory, wherever below it
// (or with `-c`, wherever) the command starts. An argument that finds nothing is named on standard
// error and fails the run, the other files linted all the same; so does no argument at all.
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
  // Where the patterns were matched, since it is not where the command started.
  const std::string base =
      " in " + std::filesystem::canonical(kBlinky).string() + " (paths are taken from the folder of corvane-config.yaml)";
  const std::vector<Case> cases = {
      {kBlinky, {"lint", "rtl/**/*.vhd"}, plain},
      {kBlinky, {"lint", "-c", "rtl/**/*.vhd"}, compact},
      {kBlinky + "/rtl/sim", {"lint", "rtl/*.vhd", "--compact"}, compact},
      {CORVANE_SOURCE_DIR, {"-c", "examples/blinky/corvane-config.yaml", "lint", "rtl/uart_tx.vhd"}, plain},
      {kBlinky, {"lint", "rtl/counter.vhd", "rtl/sim/*.vhd", "nomatch/*.vhd"}, "",
       "nomatch/*.vhd: no file matches" + base + "\n", 1},
      {kBlinky, {"lint", "rtl/**/*.vhdl", "rtl/uart_tx.vhd"}, plain, "rtl/**/*.vhdl: no file matches" + base + "\n", 1},
      {kBlinky, {"lint", "rtl/nonexist.vhd", "rtl/uart_tx.vhd", "missing.vhd"}, plain,
       "rtl/nonexist.vhd: no such file" + base + "\nmissing.vhd: no such file" + base + "\n", 1},
      {kBlinky + "/rtl", {"lint", "uart_tx.vhd"}, "", "uart_tx.vhd: no such file" + base + "\n", 1},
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
       {std::vector<std::string>{"lint", "a.vhd", "dangling.vhd", "fifo.vhd", "sock.vhd", "z.vhd", "rtl.vhd",
                                 "../shared/*.vhd"},
        {"lint", "*.vhd", "../shared/*.vhd"}}) {
    RunResult run = runCorvane(arguments, work);
    EXPECT_EQ(run.out, aLine + zLine + sLine) << arguments.back();
    const bool literal = arguments.size() > 3;
    for (const char* skipped : {"rtl.vhd", "dangling.vhd", "fifo.vhd", "sock.vhd"}) {
      if (literal && std::string(skipped) == "rtl.vhd") continue;
      EXPECT_NE(run.err.find("./" + std::string(skipped) + ": skipped"), std::string::npos) << run.err;
    }
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 4) << run.err;
    // A folder named as such is no pattern's match skipped on the way: it fails the run.
    EXPECT_EQ(run.err.find("rtl.vhd: is a folder (give a pattern such as 'rtl.vhd/**/*.vhd')\n") !=
                  std::string::npos,
              literal)
        << run.err;
    EXPECT_EQ(run.status, literal ? 1 : 0);
  }
  ::close(writer);
  ::close(listener);
}

// An argument without wildcards that names a folder gets one answer however it is written; one
// that names a file is that file, also through a link to a folder above it, which a "**" search
// does not follow again.
TEST(LintCommandBinary, LiteralPathsNameWhatIsThere) {
  TempDir dir;
  dir.write("corvane-config.yaml", "Libraries: []\n");
  dir.write("rtl/counter.vhd", "foo\n");
  std::filesystem::create_symlink(".", dir / "rtl/self");
  for (auto [argument, pattern] : {std::pair{"rtl", "rtl/**/*.vhd"}, std::pair{"rtl/", "rtl/**/*.vhd"},
                                   std::pair{"rtl//", "rtl/**/*.vhd"}, std::pair{".", "**/*.vhd"},
                                   std::pair{"rtl/self", "rtl/self/**/*.vhd"}}) {
    RunResult run = runCorvane({"lint", argument}, dir.path());
    EXPECT_EQ(run.out, "") << argument;
    EXPECT_EQ(run.err, std::string(argument) + ": is a folder (give a pattern such as '" + pattern + "')\n");
    EXPECT_EQ(run.status, 1) << argument;
  }
  RunResult throughLink = runCorvane({"lint", "rtl/self/counter.vhd", "rtl/**/*.vhd"}, dir.path());
  EXPECT_EQ(throughLink.out, strayWordLine("./rtl/self/counter.vhd:1:1", "foo") +
                                 strayWordLine("./rtl/counter.vhd:1:1", "foo"));
  EXPECT_EQ(throughLink.err, "");
  EXPECT_EQ(throughLink.status, 0);
}

// Characters of a file name that would garble the line are written by name, as in messages.
TEST(LintCommandBinary, ControlCharactersInFileNamesAreNamed) {
  TempDir dir;
  dir.write("a\x1b[31m.vhd", "foo\n");
  dir.write("b\nc.vhd", "foo\n");
  for (const char* form : {"", "--compact"}) {
    std::vector<std::string> arguments = {"lint", "*.vhd"};
    if (*form != 0) arguments.push_back(form);
    RunResult run = runCorvane(arguments, dir.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2) << run.out;
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << run.out;
    EXPECT_EQ(run.out.rfind("./a<escape>[31m.vhd:1:1", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("\n./b<newline>c.vhd:1:1"), std::string::npos) << run.out;
  }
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
