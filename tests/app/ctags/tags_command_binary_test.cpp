#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "app/ctags/tags_header.h"
#include "app/run_corvane.h"
#include "services/temp_dir.h"
#include "test_inputs.h"

namespace {

using corvane::testing::kTagsHeader;
using corvane::testing::toolPresent;
using corvane::testing::readFileText;
using corvane::testing::runCorvane;
using corvane::testing::runProgram;
using corvane::testing::RunResult;
using corvane::testing::TempDir;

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
  const std::string entity = "a\t./a.vhd\t1;\"\tkind:e\tline:1\n";
  const std::string architecture = "rtl\t./a.vhd\t2;\"\tkind:a\tline:2\tsignature: of entity a\n";
  const std::string package = "b\t./sub/b.vhd\t2;\"\tkind:P\tline:2\n";
  const std::string vhdlEntity = "long\t./long.vhdl\t1;\"\tkind:e\tline:1\n";
  const std::vector<Case> cases = {
      {"Libraries: []\n", {"ctags", "-R"}, entity + package + vhdlEntity + architecture},
      {"Tags: P\n", {"ctags", "--recurse"}, package},
      {"Tags: {Entity: true}\n", {"ctags", "-R"}, entity + vhdlEntity},
      {"Tags: P\n", {"ctags", "-R", "-k", "ea"}, entity + vhdlEntity + architecture},  // the letters replace the section
      {"Tags: P\n", {"ctags", "-R", "--kinds", ""}, ""},
      {"Libraries: []\n", {"ctags", "sub/*.vhd"}, package},
  };
  for (const Case& c : cases) {
    Project project(c.config);
    RunResult run = runCorvane(c.arguments, project.work);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(readFileText(project.work + "/tags"), kTagsHeader + c.tags) << c.arguments.back();
    EXPECT_FALSE(std::filesystem::exists(project.dir / "tags"));
  }
}

TEST(TagsCommandBinary, WritesToStandardOutputOrTheNamedFile) {
  Project project("Tags: e\n");
  RunResult toOut = runCorvane({"ctags", "-R", "-o", "-"}, project.work);
  EXPECT_EQ(toOut.status, 0);
  EXPECT_EQ(toOut.out, "a\t./a.vhd\t1;\"\tkind:e\tline:1\nlong\t./long.vhdl\t1;\"\tkind:e\tline:1\n");
  EXPECT_FALSE(std::filesystem::exists(project.work + "/tags"));

  RunResult noDirectory = runCorvane({"ctags", "-R", "--output", "../out/my tags"}, project.work);
  EXPECT_EQ(noDirectory.status, 1);
  EXPECT_NE(noDirectory.err.find("../out/my tags"), std::string::npos) << noDirectory.err;
  project.dir.mkdir("out");
  ASSERT_EQ(runCorvane({"ctags", "-R", "--output", "../out/my tags"}, project.work).status, 0);
  EXPECT_EQ(readFileText(project.dir / "out/my tags"), kTagsHeader + toOut.out);
}

// A failing run leaves the old tags file as it was, and leaves nothing beside it: a parse that
// fails, a bad configuration, an unreadable file, a pattern that finds no file.
TEST(TagsCommandBinary, FailuresKeepTheOldTagsFile) {
  struct Case {
    std::string config;
    std::string file, text;
    std::string out;  // what standard output holds
    bool onStandardError;
    std::vector<std::string> arguments = {"ctags", "-R"};
    std::string err = "";  // standard error, when onStandardError is false
  };
  const std::vector<Case> cases = {
      // A failed parse stays out of the tag stream, also of "-o -".
      {"Libraries: []\n", "sub/c.vhd", "/* never closed", "", false, {"ctags", "-R", "-o", "-"},
       "./sub/c.vhd:1:16: unexpected end of input expecting \"*/\" or character\n"},
      {"Libraries: []\n", "", "", "", false, {"ctags", "-R", "-k", "eXaxq"},
       "-k: unknown tag kind letters \"Xxq\" (the letters are eapvisPfrCctTb)\n"},
      {"Tags: zPe\n", "", "", "", false, {"ctags", "-R"},
       "corvane-config.yaml:1:7: Tags: unknown tag kind letters \"z\" (the letters are eapvisPfrCctTb)\n"},
      {"Tags: {Instantiation: true, InstanceIgnoreRegex: 'fifo_(a|b'}\n", "", "", "", false, {"ctags", "-R"},
       "corvane-config.yaml:1:50: Tags.InstanceIgnoreRegex: InstanceIgnoreRegex is not a valid regular expression: "
       "missing ): fifo_(a|b\n"},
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
      std::string err = run.err;  // a configuration failure names the file by its whole path
      if (err.starts_with(project.dir.path() + "/")) err.erase(0, project.dir.path().size() + 1);
      EXPECT_EQ(run.out, c.out);
      EXPECT_EQ(err, c.err);
    }
    EXPECT_EQ(readFileText(project.work + "/tags"), "old\n");
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(project.work)) ++entries;
    EXPECT_EQ(entries, 6u);  // the sources, the old tags file and nothing else
  }
  // The recursive search in a directory without sources.
  TempDir empty;
  empty.write("tags", "old\n");
  RunResult none = runCorvane({"ctags", "-R"}, empty.path());
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err, "**/*.vhdl, **/*.vhd: no file matches\n");
  EXPECT_EQ(readFileText(empty / "tags"), "old\n");
  // The same invalid pattern and unknown letters are configuration errors for the configuration check.
  for (auto [config, error] : {std::pair{"Tags: {InstanceIgnoreRegex: '['}\n", "InstanceIgnoreRegex is not a valid"},
                               std::pair{"Tags: eXa\n", "Tags: unknown tag kind letters \"X\" (the"}}) {
    Project project(config);
    RunResult check = runCorvane({"check-config"}, project.work);
    EXPECT_EQ(check.status, 1) << config;
    EXPECT_NE(check.err.find(error), std::string::npos) << check.err;
    EXPECT_EQ(check.out.find("Config OK"), std::string::npos) << check.out;
  }
}

// A file whose parse recovered from syntax errors keeps the tags of what was read, and standard
// error names it at its first error; the tag stream holds tags only, and the run succeeds.
TEST(TagsCommandBinary, ARecoveredParseIsTaggedAndNamedOnStandardError) {
  TempDir dir;
  dir.write("a.vhd", "entity a is end;\nentity broken is\n  port (x : in bit;;);\nend;\nentity c is end;\n");
  dir.write("b.vhdl", "package b is\n  constant k : integer := ;\nend;\npackage d is end;\n");
  dir.write("clean.vhd", "entity clean is end;\n");
  RunResult run = runCorvane({"ctags", "-R", "-k", "eP", "-o", "-"}, dir.path());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "a\t./a.vhd\t1;\"\tkind:e\tline:1\n"
            "b\t./b.vhdl\t1;\"\tkind:P\tline:1\n"
            "broken\t./a.vhd\t2;\"\tkind:e\tline:2\n"
            "c\t./a.vhd\t5;\"\tkind:e\tline:5\n"
            "clean\t./clean.vhd\t1;\"\tkind:e\tline:1\n"
            "d\t./b.vhdl\t4;\"\tkind:P\tline:4\n");
  EXPECT_EQ(run.err,
            "./b.vhdl:2:27: syntax error, tags after it may be missing\n"
            "./a.vhd:3:20: syntax error, tags after it may be missing\n");
}

// A line of the format cannot name a file whose name holds a tab or a line break: that file is
// left out, and said so; the others are tagged.
TEST(TagsCommandBinary, AFileWhoseNameNoTagLineCanHoldIsLeftOut) {
  TempDir dir;
  dir.write("a.vhd", "entity a is end;\n");
  dir.write("tab\tname.vhd", "entity t is end;\n");
  dir.write("line\nbreak.vhd", "entity l is end;\n");
  RunResult run = runCorvane({"ctags", "-R", "-o", "-"}, dir.path());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "a\t./a.vhd\t1;\"\tkind:e\tline:1\n");
  EXPECT_NE(run.err.find("./tab<tab>name.vhd: left out, a tag line cannot name a file whose name holds a tab or a "
                         "line break\n"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("./line<newline>break.vhd: left out,"), std::string::npos) << run.err;
}

// The readers of the format list the tags (readtags, which editor plug-ins use), and universal-ctags
// takes the file for a tags file it may replace.
TEST(TagsCommandBinary, OtherToolsReadTheFileAndReplaceIt) {
  ASSERT_TRUE(toolPresent("/usr/bin/readtags", "universal-ctags"));
  ASSERT_NE(runProgram("ctags", {"--version"}).out.find("Universal"), std::string::npos)
      << "ctags is not universal-ctags (Debian's universal-ctags package, which scripts/test installs)";
  TempDir dir;
  dir.write("rtl/top.vhd",
            "entity top is end;\narchitecture rtl of top is\n  signal s : bit;\nbegin\nend;\n");
  ASSERT_EQ(runCorvane({"ctags", "-R"}, dir.path()).status, 0);
  RunResult listed = runProgram("readtags", {"-t", dir / "tags", "-l"});
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.out, "rtl\t./rtl/top.vhd\t2\ns\t./rtl/top.vhd\t3\ntop\t./rtl/top.vhd\t1\n");
  RunResult found = runProgram("readtags", {"-t", dir / "tags", "-e", "top"});
  EXPECT_EQ(found.out, "top\t./rtl/top.vhd\t1;\"\tkind:e\n") << found.err;

  RunResult replaced = runProgram("ctags", {"-R", "--languages=VHDL", "rtl"}, dir.path());
  EXPECT_EQ(replaced.status, 0) << replaced.err;
  EXPECT_EQ(replaced.err.find("refuse"), std::string::npos) << replaced.err;
  EXPECT_NE(readFileText(dir / "tags").find("Universal Ctags"), std::string::npos);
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
    EXPECT_EQ(readFileText(out), std::string("./rtl/top.vhd:") + line + "\n") << tag;
  }
}

}  // namespace
