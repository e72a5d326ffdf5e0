#include <gtest/gtest.h>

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
// (or with `-c`, wherever) the command starts.
TEST(LintCommandBinary, ReportsTheOneSyntaxErrorOfTheExampleInBothForms) {
  struct Case {
    std::string workingDirectory;
    std::vector<std::string> arguments;
    std::string out;
  };
  const std::string plain = kBlinkyError + ": " + kBlinkyMessage + "\n";
  const std::string compact = kBlinkyError + ":e:" + kBlinkyMessage + "\n";
  const std::vector<Case> cases = {
      {kBlinky, {"lint", "rtl/**/*.vhd"}, plain},
      {kBlinky, {"lint", "-c", "rtl/**/*.vhd"}, compact},
      {kBlinky + "/rtl/sim", {"lint", "rtl/*.vhd", "--compact"}, compact},
      {CORVANE_SOURCE_DIR, {"-c", "examples/blinky/corvane-config.yaml", "lint", "rtl/uart_tx.vhd"}, plain},
      {kBlinky, {"lint", "rtl/counter.vhd", "rtl/sim/*.vhd", "missing.vhd"}, ""},
      {kBlinky, {"lint"}, ""},
  };
  for (const Case& c : cases) {
    RunResult run = runCorvane(c.arguments, c.workingDirectory);
    EXPECT_EQ(run.out, c.out) << c.arguments.back();
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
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

// A path that cannot be read ends the run on standard error with status 1, after the lines of the
// files before it, whether the path is named or met by a walk.
TEST(LintCommandBinary, AnUnreadablePathStopsTheRunWithStatusOne) {
  TempDir dir;
  dir.write("a.vhd", "foo\n");
  dir.mkdir("rtl.vhd");
  dir.write("z.vhd", "bar\n");
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"lint", "a.vhd", "rtl.vhd", "a.vhd"}, {"lint", "*.vhd"}}) {
    RunResult run = runCorvane(arguments, dir.path());
    EXPECT_EQ(run.out, strayWordLine("./a.vhd:1:1", "foo")) << arguments.back();
    EXPECT_NE(run.err.find("./rtl.vhd"), std::string::npos) << run.err;
    EXPECT_EQ(run.status, 1);
  }
}

}  // namespace
