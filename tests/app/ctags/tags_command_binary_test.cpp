#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/run_corvane.h"
#include "services/temp_dir.h"

namespace {

using corvane::testing::runCorvane;
using corvane::testing::runProgram;
using corvane::testing::RunResult;
using corvane::testing::TempDir;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A project below a directory that holds the configuration: ctags still works where it starts.
struct Project {
  TempDir dir;
  std::string work;
  explicit Project(const std::string& config) {
    dir.write("corvane-config.yaml", config);
    dir.write("src/a.vhd", "entity a is end;\narchitecture rtl of a is begin end;\n");
    dir.write("src/sub/b.vhd", "\npackage b is end;\n");
    dir.write("src/.hidden.vhd", "entity hidden is end;\n");
    dir.write("src/upper.VHD", "entity upper is end;\n");
    dir.write("src/long.vhdl", "entity long is end;\n");
    dir.write("outside.vhd", "entity outside is end;\n");
    work = dir / "src";
  }
};

TEST(TagsCommandBinary, TagsTheStartingDirectoryWithTheChosenKinds) {
  struct Case {
    std::string config;
    std::vector<std::string> arguments;
    std::string tags;
  };
  const std::string entity = "a\t./a.vhd\t:1;\"\tkind:e\tline:1\n";
  const std::string architecture = "rtl\t./a.vhd\t:2;\"\tkind:a\tline:2\tsignature: of entity a\n";
  const std::string package = "b\t./sub/b.vhd\t:2;\"\tkind:P\tline:2\n";
  const std::vector<Case> cases = {
      {"Libraries: []\n", {"ctags", "-R"}, entity + package + architecture},
      {"Tags: P\n", {"ctags", "--recurse"}, package},
      {"Tags: {Entity: true}\n", {"ctags", "-R"}, entity},
      {"Tags: P\n", {"ctags", "-R", "-k", "ea"}, entity + architecture},  // the letters replace the section
      {"Tags: P\n", {"ctags", "-R", "--kinds", ""}, ""},
      {"Libraries: []\n", {"ctags", "sub/*.vhd"}, package},
  };
  for (const Case& c : cases) {
    Project project(c.config);
    RunResult run = runCorvane(c.arguments, project.work);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(readFile(project.work + "/tags"), c.tags) << c.arguments.back();
    EXPECT_FALSE(std::filesystem::exists(project.dir / "tags"));
  }
}

TEST(TagsCommandBinary, WritesToStandardOutputOrTheNamedFile) {
  Project project("Tags: e\n");
  RunResult toOut = runCorvane({"ctags", "-R", "-o", "-"}, project.work);
  EXPECT_EQ(toOut.status, 0);
  EXPECT_EQ(toOut.out, "a\t./a.vhd\t:1;\"\tkind:e\tline:1\n");
  EXPECT_FALSE(std::filesystem::exists(project.work + "/tags"));

  RunResult noDirectory = runCorvane({"ctags", "-R", "--output", "../out/my tags"}, project.work);
  EXPECT_EQ(noDirectory.status, 1);
  EXPECT_NE(noDirectory.err.find("../out/my tags"), std::string::npos) << noDirectory.err;
  project.dir.mkdir("out");
  ASSERT_EQ(runCorvane({"ctags", "-R", "--output", "../out/my tags"}, project.work).status, 0);
  EXPECT_EQ(readFile(project.dir / "out/my tags"), toOut.out);
}

// A failing run leaves the old tags file as it was, and leaves nothing beside it: a parse that
// fails, a bad configuration, an unreadable file, a pattern that finds no file.
TEST(TagsCommandBinary, FailuresKeepTheOldTagsFile) {
  struct Case {
    std::string config;
    std::string file, text;
    std::string out;  // the red line, when the command reports one
    bool onStandardError;
    std::vector<std::string> arguments = {"ctags", "-R"};
    std::string err = "";  // standard error, when onStandardError is false
  };
  const std::vector<Case> cases = {
      {"Libraries: []\n", "sub/c.vhd", "/* never closed",
       "./sub/c.vhd:1:16: unexpected end of input expecting \"*/\" or character \n", false},
      {"Tags: {Instantiation: true, InstanceIgnoreRegex: 'fifo_(a|b'}\n", "", "",
       "corvane-config.yaml:1:50: Tags.InstanceIgnoreRegex: InstanceIgnoreRegex is not a valid regular expression: "
       "missing ): fifo_(a|b\n",
       false},
      {"Libraries: []\n", "sub/unreadable.vhd", "", "", true},
      {"Libraries: []\n", "", "", "", false, {"ctags", "nomatch/*.vhd"}, "nomatch/*.vhd: no file matches\n"},
      {"Libraries: []\n", "", "", "", false, {"ctags", "-o", "tags", "rtl/nonexist.vhd"},
       "rtl/nonexist.vhd: no such file\n"},
  };
  for (const Case& c : cases) {
    Project project(c.config);
    project.dir.write("src/tags", "old\n");
    if (c.onStandardError) {
      // A regular file whose reads fail, whoever runs the test.
      std::filesystem::create_directories(project.work + "/sub");
      std::filesystem::create_symlink("/proc/self/mem", project.work + "/" + c.file);
    } else if (!c.file.empty()) {
      project.dir.write("src/" + c.file, c.text);
    }
    RunResult run = runCorvane(c.arguments, project.work);
    EXPECT_EQ(run.status, 1);
    if (c.onStandardError) {
      EXPECT_NE(run.err.find("unreadable.vhd"), std::string::npos) << run.err;
    } else {
      std::string out = run.out;  // a configuration failure names the file by its whole path
      if (out.starts_with(project.dir.path() + "/")) out.erase(0, project.dir.path().size() + 1);
      EXPECT_EQ(out, c.out);
      EXPECT_EQ(run.err, c.err);
    }
    EXPECT_EQ(readFile(project.work + "/tags"), "old\n");
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(project.work)) ++entries;
    EXPECT_EQ(entries, 6u);  // the sources, the old tags file and nothing else
  }
  // The recursive search in a directory without sources.
  TempDir empty;
  empty.write("tags", "old\n");
  RunResult none = runCorvane({"ctags", "-R"}, empty.path());
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err, "**/*.vhd: no file matches\n");
  EXPECT_EQ(readFile(empty / "tags"), "old\n");
  // The same invalid pattern is a configuration error for the configuration check.
  Project project("Tags: {InstanceIgnoreRegex: '['}\n");
  RunResult check = runCorvane({"check-config"}, project.work);
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.out.find("InstanceIgnoreRegex is not a valid regular expression"), std::string::npos);
}

// An editor reads the file: vim opened on a tag jumps to the file and line of its construct, also
// for each name of a declaration that declares several.
TEST(TagsCommandBinary, VimJumpsToTheTaggedLine) {
  TempDir dir;
  dir.write("rtl/top.vhd",
            "entity top is\nend;\n\narchitecture rtl of top is\n  signal count_q, count_d : integer;\nbegin\n"
            "  clocked : process\n    variable acc, sum : integer;\n  begin\n  end process;\nend;\n"
            "package p is\n  constant c_one, c_two : integer := 0;\nend;\n");
  ASSERT_EQ(runCorvane({"ctags", "-R", "-k", "eapisvPc"}, dir.path()).status, 0);

  for (auto [tag, line] : {std::pair{"clocked", "7"}, std::pair{"count_q", "5"}, std::pair{"count_d", "5"},
                           std::pair{"acc", "8"}, std::pair{"sum", "8"}, std::pair{"c_two", "13"}}) {
    std::string out = dir / "line.txt";
    RunResult vim = runProgram("vim", {"-es", "-N", "-u", "NONE", "-i", "NONE", "-t", tag, "-c",
                                       "call writefile([expand('%') . ':' . line('.')], '" + out + "')", "-c", "qa!"},
                               dir.path());
    EXPECT_EQ(vim.status, 0) << vim.out << vim.err;
    EXPECT_EQ(readFile(out), std::string("./rtl/top.vhd:") + line + "\n") << tag;
  }
}

}  // namespace
