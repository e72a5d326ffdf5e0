#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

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

// The recipe stops the build on a syntax error, on a pattern that matches nothing (a renamed
// folder, ".vhd" for ".vhdl") and on a broken configuration, each told in the job's log, and lets
// clean code through.
TEST(ReadmeExamples, FailsOnErrorsAndOnPatternsThatMatchNothing) {
  const std::string recipe = readmeRecipe();
  ASSERT_NE(recipe.find("corvane lint"), std::string::npos) << recipe;
  struct Case {
    const char* name;
    const char* file;
    const char* text;
    int status;
    const char* config = "Libraries: []\n";
    const char* err = nullptr;  // the whole of standard error, the folder standing as DIR; else any text
  };
  const std::vector<Case> cases = {
      {"clean code", "rtl/top.vhd", "entity top is end;\n", 0},
      {"a syntax error", "rtl/top.vhd", "entity top is end\n", 1},
      {"nothing matches", "src/top.vhdl", "entity top is end;\n", 1},
      {"a broken configuration", "rtl/top.vhd", "entity top is end;\n", 1, "Libraries: 3\n",
       "DIR/corvane-config.yaml:1:12: Libraries: expected a list of libraries, found a number\n"},
      // `lint` needs no library: the check of the configuration stops the build.
      {"no Libraries section", "rtl/top.vhd", "entity top is end;\n", 1, "libraries: [{name: work, paths: [rtl/*.vhd]}]\n",
       "Error: no \"Libraries\" section. This section is compulsory: it names each library and the patterns of its "
       "source files (see Configuration in corvane's README).\n\n"},
  };
  const std::string binaries = std::filesystem::path(CORVANE_BINARY).parent_path().string();
  for (const Case& c : cases) {
    TempDir dir;
    dir.write("corvane-config.yaml", c.config);
    dir.write(c.file, c.text);
    std::string script = dir.write("build.sh", "PATH='" + binaries + "':\"$PATH\"\n" + recipe + "echo built\n");
    RunResult run = runProgram("bash", {script}, dir.path());
    EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.out << run.err;
    EXPECT_EQ(run.out, c.status == 0 ? "built\n" : "") << c.name;
    EXPECT_EQ(run.err.empty(), c.status == 0) << c.name << ": " << run.err;
    if (c.err != nullptr) {
      std::string err = c.err;
      if (err.find("DIR") != std::string::npos)
        err.replace(err.find("DIR"), 3, std::filesystem::canonical(dir.path()).string());
      EXPECT_EQ(run.err, err) << c.name;
    }
  }
}

// The lines of the first block indented by `indent` spaces (or more) after the README's line
// holding `marker`, without those spaces; further blocks follow when `blocks` asks for them.
std::vector<std::string> readmeBlockLines(const std::string& marker, std::size_t indent, int blocks = 1) {
  std::istringstream readme(readFileText(std::string(CORVANE_SOURCE_DIR) + "/README.md"));
  const std::string prefix(indent, ' ');
  std::vector<std::string> lines;
  bool after = false;
  bool inBlock = false;
  for (std::string line; std::getline(readme, line) && blocks > 0;) {
    if (!after) {
      after = line.find(marker) != std::string::npos;
      continue;
    }
    const bool blockLine = line.starts_with(prefix) && line.size() > indent;
    if (blockLine) lines.push_back(line.substr(indent));
    if (inBlock && !blockLine) --blocks;
    inBlock = blockLine;
  }
  return lines;
}

std::string joinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// What differs from one run or machine to the next: times, the number of cores, process ids.
std::string withoutRunFigures(std::string text) {
  text = std::regex_replace(text, std::regex(R"(\([0-9.]+ s\))"), "(T s)");
  text = std::regex_replace(text, std::regex(R"(CPUs: [0-9]+)"), "CPUs: N");
  return std::regex_replace(text, std::regex(R"("processPID": [0-9]+)"), "\"processPID\": PID");
}

std::string replacedAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The set-up's first command prints what the README shows, byte for byte: run from the
// repository's root, as the README says.
TEST(ReadmeExamples, TheExampleProjectLintsAsTheSetUpShows) {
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

// The project's own example checks clean, with the standard libraries of GHDL's package.
TEST(ReadmeExamples, TheExampleProjectChecksClean) {
  if (!std::filesystem::exists("/usr/lib/ghdl/src/std/v08")) GTEST_SKIP() << "no GHDL libraries";
  RunResult run = runProgram(CORVANE_BINARY, {"check-config"}, std::string(CORVANE_SOURCE_DIR) + "/examples/blinky");
  EXPECT_EQ(run.out.substr(run.out.rfind('\n', run.out.size() - 2) + 1), "Config OK\n") << run.out;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

// The example session prints what the README shows, run by its own command lines in a copy of the
// repository's example, which stands for the reader's clone in /home/ada/corvane; only times, the
// number of cores and the process id differ.
TEST(ReadmeExamples, TheExampleSessionPrintsWhatTheReadmeShows) {
  const std::vector<std::string> serverBlock = readmeBlockLines("An example session in the example project", 6);
  const std::vector<std::string> queryBlock = readmeBlockLines("and the queries in another", 6);
  ASSERT_FALSE(serverBlock.empty());
  ASSERT_TRUE(serverBlock[0].starts_with("$ ")) << serverBlock[0];
  TempDir dir;
  std::filesystem::copy(std::string(CORVANE_SOURCE_DIR) + "/examples", dir / "examples",
                        std::filesystem::copy_options::recursive);
  const std::string binaries = std::filesystem::path(CORVANE_BINARY).parent_path().string();
  // The server in the background, the queries once it has loaded the project (its last start-up
  // line is whole), each after its prompt as the README writes it; the queries run where the
  // server's command left it.
  const std::string serverCommand = serverBlock[0].substr(2);
  std::string script = "PATH='" + binaries + "':\"$PATH\"\n(" + serverCommand + ") > server.out 2> server.err &\n" +
                       "for i in $(seq 400); do grep -q 'Creating database ... Done' server.out 2>/dev/null && break; sleep 0.05; done\n" +
                       serverCommand.substr(0, serverCommand.find(" && ")) + "\n";
  for (const std::string& line : queryBlock) {
    if (!line.starts_with("$ ")) continue;
    script += "echo '" + line + "'\n" + line.substr(2) + "\n";
  }
  // `kill` removes the socket as the server goes.
  script += "for i in $(seq 200); do [ -S corvane.sock ] || break; sleep 0.05; done\n";
  RunResult run = runProgram("timeout", {"30", "bash", dir.write("session.sh", script)}, dir.path());
  const std::string readersClone = "/home/ada/corvane";
  EXPECT_EQ(withoutRunFigures(replacedAll(run.out, dir.path(), readersClone)), withoutRunFigures(joinedLines(queryBlock)))
      << run.err;
  const std::string serverOut = readFileText(dir / "server.out");
  EXPECT_EQ(withoutRunFigures("$ " + serverCommand + "\n" + serverOut), withoutRunFigures(joinedLines(serverBlock)));
}

// Each configuration failure the README shows is what a file of that fault prints on standard
// error, in its folder (/home/ada/proj in the README).
TEST(ReadmeExamples, ConfigurationFailuresReadAsTheReadmeShows) {
  const std::vector<std::string> shown = readmeBlockLines("A file that cannot be decoded stops every command", 4);
  const char* const files[] = {
      "Libraries:\n  - name: rtl\n    paths: \"rtl/*.vhd\"\n",
      "Libraries:\n  - paths: [\"rtl/*.vhd\"]\n",
      "Lint:\n  Threshold: Loud\nLibraries: []\n",
      "a: b: c\n",
      "Libraries:\n\t- name: a\n",
  };
  ASSERT_EQ(shown.size(), std::size(files));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    TempDir dir;
    dir.write("corvane-config.yaml", files[i]);
    RunResult run = runProgram(CORVANE_BINARY, {"lint", "rtl/*.vhd"}, dir.path());
    EXPECT_EQ(replacedAll(run.err, dir.path(), "/home/ada/proj"), shown[i] + "\n") << files[i];
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.status, 1);
  }
}

}  // namespace
