#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/run_corvane.h"
#include "services/temp_dir.h"

namespace {

using corvane::testing::readFileText;
using corvane::testing::runProgram;
using corvane::testing::RunResult;
using corvane::testing::TempDir;

// The shell lines of the README's recipe for a build script, as the README prints them: the
// indented block after the paragraph that introduces it.
std::string readmeRecipe() {
  std::istringstream readme(readFileText(std::string(CORVANE_SOURCE_DIR) + "/README.md"));
  std::string recipe;
  bool paragraph = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.find("A build script that must stop on syntax errors") != std::string::npos) paragraph = true;
    if (!paragraph) continue;
    if (line.starts_with("      ")) {
      recipe += line.substr(6) + "\n";
    } else if (!recipe.empty()) {
      break;
    }
  }
  return recipe;
}

// The recipe stops the build on a syntax error and on a pattern that matches nothing (a renamed
// folder, ".vhd" for ".vhdl"), and lets clean code through.
TEST(ReadmeRecipe, FailsOnErrorsAndOnPatternsThatMatchNothing) {
  const std::string recipe = readmeRecipe();
  ASSERT_NE(recipe.find("corvane lint"), std::string::npos) << recipe;
  struct Case {
    const char* name;
    const char* file;
    const char* text;
    int status;
  };
  const std::vector<Case> cases = {
      {"clean code", "rtl/top.vhd", "entity top is end;\n", 0},
      {"a syntax error", "rtl/top.vhd", "entity top is end\n", 1},
      {"nothing matches", "src/top.vhdl", "entity top is end;\n", 1},
  };
  const std::string binaries = std::filesystem::path(CORVANE_BINARY).parent_path().string();
  for (const Case& c : cases) {
    TempDir dir;
    dir.write("corvane-config.yaml", "Libraries: []\n");
    dir.write(c.file, c.text);
    std::string script = dir.write("build.sh", "PATH='" + binaries + "':\"$PATH\"\n" + recipe + "echo built\n");
    RunResult run = runProgram("bash", {script}, dir.path());
    EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.out << run.err;
    EXPECT_EQ(run.out, c.status == 0 ? "built\n" : "") << c.name;
    EXPECT_EQ(run.err.empty(), c.status == 0) << c.name << ": " << run.err;
  }
}

// The set-up's first command prints what the README shows, byte for byte: run from the
// repository's root, as the README says.
TEST(ReadmeRecipe, TheExampleProjectLintsAsTheSetUpShows) {
  std::istringstream readme(readFileText(std::string(CORVANE_SOURCE_DIR) + "/README.md"));
  std::string shown;
  bool after = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.find("It prints the one syntax error") != std::string::npos) after = true;
    if (after && line.starts_with("    ")) {
      shown = line.substr(4) + "\n";
      break;
    }
  }
  ASSERT_FALSE(shown.empty());
  RunResult run = runProgram(CORVANE_BINARY, {"lint", "examples/blinky/**/*.vhd"}, CORVANE_SOURCE_DIR);
  EXPECT_EQ(run.out, shown);
  EXPECT_EQ(run.status, 0);
}

}  // namespace
