#include <gtest/gtest.h>

#include <filesystem>

#include "app/run_corvane.h"
#include "services/temp_dir.h"

namespace {

using corvane::testing::runCorvane;
using corvane::testing::RunResult;
using corvane::testing::TempDir;

// A line a terminal shows in red; standard output is a file here, so it comes without colour codes.
std::string red(const std::string& text) { return text + "\n"; }

TEST(CheckConfigCommand, WithoutAnyConfigurationFileItSaysSoAndFails) {
  TempDir dir;
  for (auto parent = std::filesystem::path(dir.path()).parent_path();; parent = parent.parent_path()) {
    if (std::filesystem::exists(parent / "corvane-config.yaml")) GTEST_SKIP() << "a configuration above " << dir.path();
    if (parent == parent.parent_path()) break;
  }
  RunResult run = runCorvane({"check-config"}, dir.path());
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, red("Error: could not find configuration file. Make sure it is called \"corvane-config.yaml\" and stands in the working directory or one of its parents, or name it with -c FILE."));
  EXPECT_EQ(run.status, 1);
}

// Each case writes the configuration file and runs `check-config` below the project directory; the
// whole report is compared, FILE standing for the file found. A missing `Libraries` section is an
// error; the other problems are warnings, each on a line with its place, counted in the verdict:
// the servers work with them.
TEST(CheckConfigCommand, ReportsEveryProblemOfAConfigurationAndFailsOnErrors) {
  struct Case {
    const char* name;
    std::string config;
    std::string report;  // after the "Found configuration file at: FILE" line and its empty line
    int status = 0;
    std::string errors = "";  // on standard error
  };
  const std::vector<Case> cases = {
      {"sound", "Libraries:\n  - name: work\n    paths: [\"rtl/**/*.vhd\"]\n  - name: std\n    paths: [\"std/*.vhdl\"]\nLint:\n  LatchCheck: true\n",
       "Library \"work\" contains 2 files\nLibrary \"std\" contains 1 file\n\nConfig OK\n"},
      {"no library std", "Libraries:\n  - name: work\n    paths: [\"rtl/**/*.vhd\"]\n",
       "Library \"work\" contains 2 files\n\n" +
           red("FILE:1:1: warning: no library \"std\" in Libraries: the names of std.standard (NATURAL, STRING, TIME) "
               "answer nothing") +
           "\nConfig OK, with 1 warning\n"},
      {"a library std without its package", "Libraries:\n  - name: work\n    paths: [\"rtl/*.vhd\"]\n  - name: std\n"
                                             "    paths: [\"rtl/sim/*.vhd\"]\n",
       "Library \"work\" contains 1 file\nLibrary \"std\" contains 1 file\n\n" +
           red("FILE:4:5: warning: no file of library \"std\" declares the package \"standard\": the names of "
               "std.standard (NATURAL, STRING, TIME) answer nothing") +
           "\nConfig OK, with 1 warning\n"},
      {"a folder as a pattern", "Libraries:\n  - name: work\n    paths: [\"rtl\", \"rtl/*\"]\n  - name: std\n    paths: [\"std/*.vhdl\"]\n",
       "Library \"work\" contains 1 file\nLibrary \"std\" contains 1 file\n\n" +
           red("FILE:3:13: warning: \"rtl\" matches DIR/rtl: skipped, not a regular file (a directory): give a "
               "pattern such as 'rtl/**/*.vhd'") +
           red("FILE:3:20: warning: \"rtl/*\" matches DIR/rtl/sim: skipped, not a regular file (a directory)") +
           "\nConfig OK, with 2 warnings\n"},
      // In a project of .vhdl files the pattern proposed names them.
      {"a folder of .vhdl files as a pattern", "Libraries:\n  - name: work\n    paths: [\"std\"]\n  - name: std\n    paths: [\"std/*.vhdl\"]\n",
       "Library \"std\" contains 1 file\n\n" +
           red("FILE:2:5: warning: Library \"work\" contains 0 files") +
           red("FILE:3:13: warning: \"std\" matches DIR/std: skipped, not a regular file (a directory): give a "
               "pattern such as 'std/**/*.vhdl'") +
           "\nConfig OK, with 2 warnings\n"},
      {"a path that names no file", "Libraries:\n  - name: work\n    paths: [\"rtl/top.vhd\", \"rtl/nothere.vhd\", \"rtl/*.vhdl\"]\n"
                                    "  - name: std\n    paths: [\"std/*.vhdl\"]\n",
       "Library \"work\" contains 1 file\nLibrary \"std\" contains 1 file\n\n" +
           red("FILE:3:28: warning: \"rtl/nothere.vhd\" names no file") + "\nConfig OK, with 1 warning\n"},
      {"a library listed twice", "Libraries:\n  - name: work\n    paths: [\"rtl/*.vhd\"]\n  - name: std\n    paths: [\"std/*.vhdl\"]\n  - name: Work\n"
                                  "    paths: [\"rtl/sim/*.vhd\"]\n",
       "Library \"work\" contains 1 file\nLibrary \"std\" contains 1 file\nLibrary \"Work\" contains 1 file\n\n" +
           red("FILE:6:5: warning: library \"Work\" is listed again (first at line 2): the files of both entries are "
               "joined") +
           "\nConfig OK, with 1 warning\n"},
      {"no Libraries section", "libraries: []\n",
       red("FILE:1:1: warning: unknown key \"libraries\" at the root level") + "\n",
       1,
       red("Error: no \"Libraries\" section. This section is compulsory: it names each library and the patterns of "
           "its source files (see Configuration in corvane's README).\n")},
      {"a library without files",
       "Libraries:\n  - name: work\n    paths: [\"rtl/*.vhd\"]\n  - name: core\n    paths: [\"core/*.vhd\"]\n  - name: std\n    paths: [\"std/*.vhdl\"]\n",
       "Library \"work\" contains 1 file\nLibrary \"std\" contains 1 file\n\n" +
           red("FILE:4:5: warning: Library \"core\" contains 0 files") +
           "\nConfig OK, with 1 warning\n"},
      {"unknown lint keys", "Libraries: []\nLint:\n  Threshold: Warning\n  VariableNotWritten: true\n",
       "\n" + red("FILE:4:3: warning: unknown lint item \"VariableNotWritten\"") + "\nConfig OK, with 1 warning\n"},
      {"unknown root key with a non-ASCII character", "Libraries: []\n\"T\xc3\xa4gs\": x\n",
       "\n" + red("FILE:2:1: warning: unknown key \"T\\228gs\" at the root level") + "\nConfig OK, with 1 warning\n"},
      {"unknown keys inside a library and the tags",
       "Libraries:\n  - nam: work\n    name: work\n    paths: [\"rtl/*.vhd\"]\n  - name: std\n    paths: [\"std/*.vhdl\"]\nTags:\n  Entity: true\n  Signals:\n",
       "Library \"work\" contains 1 file\nLibrary \"std\" contains 1 file\n\n" + red("FILE:2:5: warning: unknown key \"nam\" in Libraries[0]") +
           red("FILE:9:3: warning: unknown key \"Signals\" in Tags") + "\nConfig OK, with 2 warnings\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    dir.write("rtl/top.vhd", "");
    dir.write("rtl/sim/tb.vhd", "");
    dir.write("std/standard.vhdl", "package standard is end;\n");
    dir.write("corvane-config.yaml", c.config);
    std::string file = std::filesystem::canonical(dir.path()).string() + "/corvane-config.yaml";
    std::string report = c.report;
    // Each search goes on past the path put in: a temporary folder's name may hold "FILE" or "DIR".
    for (std::size_t at = report.find("FILE"); at != std::string::npos; at = report.find("FILE", at + file.size()))
      report.replace(at, 4, file);
    const std::string folder = file.substr(0, file.rfind('/'));
    for (std::size_t at = report.find("DIR"); at != std::string::npos; at = report.find("DIR", at + folder.size()))
      report.replace(at, 3, folder);
    RunResult run = runCorvane({"check-config"}, dir / "rtl/sim");
    EXPECT_EQ(run.out, "Found configuration file at: " + file + "\n\n" + report) << c.name;
    EXPECT_EQ(run.err, c.errors) << c.name;
    EXPECT_EQ(run.status, c.status) << c.name;
  }
}

// The file is named as it was given, also when it cannot be decoded.
TEST(CheckConfigCommand, ANamedConfigurationIsNamedAsGiven) {
  TempDir dir;
  dir.write("a.vhd", "");
  dir.write("project.yaml", "Libraries:\n  - name: work\n    paths: [\"*.vhd\"]\nExtra: 1\n");
  dir.write("conf/broken.yaml", "Libraries: 3\n");
  RunResult run = runCorvane({"-c", "project.yaml", "check-config"}, dir.path());
  EXPECT_EQ(run.out, "Found configuration file at: project.yaml\n\nLibrary \"work\" contains 1 file\n\n"
                     "project.yaml:1:1: warning: no library \"std\" in Libraries: the names of std.standard (NATURAL, "
                     "STRING, TIME) answer nothing\n"
                     "project.yaml:4:1: warning: unknown key \"Extra\" at the root level\n\nConfig OK, with 2 warnings\n");
  EXPECT_EQ(run.status, 0);
  RunResult broken = runCorvane({"--config", "conf/broken.yaml", "check-config"}, dir.path());
  EXPECT_EQ(broken.out, "Found configuration file at: conf/broken.yaml\n\n");
  EXPECT_EQ(broken.err.rfind("conf/broken.yaml:1:12: ", 0), 0u) << broken.err;
  EXPECT_EQ(broken.status, 1);
}

// A library that a library clause names and the configuration lacks is a warning at the first
// place that names it; the file's own library, `work` and the standard libraries are not.
TEST(CheckConfigCommand, WarnsOfALibraryTheSourcesNameAndTheConfigurationLacks) {
  TempDir dir;
  dir.write("corvane-config.yaml", "Libraries:\n  - name: Core\n    paths: [\"rtl/*.vhd\"]\n");
  dir.write("rtl/a.vhd", "library ieee, core, work;\nuse ieee.std_logic_1164.all;\nentity a is end;\n");
  dir.write("rtl/b.vhd", "library std;\n  library periph;\nentity b is end;\ncontext c is library PERIPH, soc; end;\n");
  RunResult run = runCorvane({"check-config"}, dir.path());
  std::string file = std::filesystem::canonical(dir.path()).string() + "/corvane-config.yaml";
  EXPECT_EQ(run.out, "Found configuration file at: " + file + "\n\nLibrary \"Core\" contains 2 files\n\n" +
                         red(file + ":1:1: warning: no library \"std\" in Libraries: the names of std.standard "
                                    "(NATURAL, STRING, TIME) answer nothing") +
                         red("rtl/b.vhd:2:11: warning: library \"periph\" is not in the configuration's Libraries: "
                             "its units answer nothing") +
                         red("rtl/b.vhd:4:30: warning: library \"soc\" is not in the configuration's Libraries: its "
                             "units answer nothing") +
                         red("rtl/a.vhd:2:10: warning: no file of library \"ieee\" declares the package "
                             "\"std_logic_1164\": its names answer nothing") +
                         "\nConfig OK, with 4 warnings\n");
  EXPECT_EQ(run.status, 0);
}

// Names that would answer nothing, or from one file of several, in the editor: a package that no
// file of its library declares (the `ieee` of VHDL-93 lacks numeric_std), an entity instantiated
// and declared nowhere, and a unit that two files declare, the file that answers named and how to
// have another; each unit as the sources write it.
TEST(CheckConfigCommand, WarnsOfMissingPackagesAndOfUnitsDeclaredTwice) {
  TempDir dir;
  dir.write("corvane-config.yaml", "Libraries:\n  - name: poc\n    paths: [\"rtl/*.vhd\"]\n  - name: ieee\n"
                                   "    paths: [\"ieee/*.vhdl\"]\n  - name: std\n    paths: [\"std/*.vhdl\"]\n");
  dir.write("rtl/a.vhd", "library ieee;\nuse ieee.Numeric_Std.all;\nuse ieee.math_real.all;\nuse work.fileio.all;\n"
                         "entity a is end;\narchitecture rtl of a is\nbegin\n  u1 : entity work.Missing_E;\n"
                         "  u2 : entity work.a;\n  g : if true generate\n    u3 : entity poc.missing_e;\n"
                         "  end generate;\nend;\n");
  dir.write("rtl/fileio.v93.vhd", "package FileIO is\nend package;\n");
  dir.write("rtl/fileio.v08.vhd", "package FileIo is end;\n");  // the smaller file answers
  dir.write("ieee/math_real.vhdl", "package math_real is end;\n");
  dir.write("std/standard.vhdl", "package standard is end;\n");
  RunResult run = runCorvane({"check-config"}, dir.path());
  std::string file = std::filesystem::canonical(dir.path()).string() + "/corvane-config.yaml";
  EXPECT_EQ(run.out, "Found configuration file at: " + file +
                         "\n\nLibrary \"poc\" contains 3 files\nLibrary \"ieee\" contains 1 file\n"
                         "Library \"std\" contains 1 file\n\n" +
                         red(file + ":2:5: warning: package \"FileIo\" of library \"poc\" is declared in 2 files: "
                                    "rtl/fileio.v08.vhd answers, not rtl/fileio.v93.vhd; to have another answer, leave "
                                    "the others out of the library's paths (see \"Leaving files out\" in corvane's "
                                    "README)") +
                         red("rtl/a.vhd:2:10: warning: no file of library \"ieee\" declares the package "
                             "\"Numeric_Std\": its names answer nothing") +
                         red("rtl/a.vhd:8:20: warning: no file of library \"poc\" declares the entity \"Missing_E\": "
                             "its instantiations answer nothing") +
                         "\nConfig OK, with 3 warnings\n");
  EXPECT_EQ(run.status, 0);
}

// Only regular files count; each other match is a warning at its pattern. ".." steps to the parent.
TEST(CheckConfigCommand, CountsRegularFilesAndStepsIntoParents) {
  TempDir dir;
  std::string project = dir.mkdir("proj");
  dir.write("proj/corvane-config.yaml",
            "Libraries:\n  - name: work\n    paths: [\"*.vhd\"]\n  - name: ip\n    paths: [\"../ip/*.vhd\"]\n");
  dir.write("proj/top.vhd", "");
  dir.mkdir("proj/folder.vhd");
  std::filesystem::create_symlink("missing", project + "/dangling.vhd");
  dir.write("ip/core.vhd", "");
  RunResult run = runCorvane({"check-config"}, project);
  const std::string folder = std::filesystem::canonical(project).string();
  const std::string file = folder + "/corvane-config.yaml";
  EXPECT_EQ(run.out, "Found configuration file at: " + file +
                         "\n\nLibrary \"work\" contains 1 file\nLibrary \"ip\" contains 1 file\n\n" +
                         red(file + ":1:1: warning: no library \"std\" in Libraries: the names of std.standard "
                                    "(NATURAL, STRING, TIME) answer nothing") +
                         red(file + ":3:13: warning: \"*.vhd\" matches " + folder +
                             "/dangling.vhd: skipped, not a regular file (a dangling link)") +
                         red(file + ":3:13: warning: \"*.vhd\" matches " + folder +
                             "/folder.vhd: skipped, not a regular file (a directory)") +
                         "\nConfig OK, with 3 warnings\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

}  // namespace

namespace {

// The README's ways to leave files out of a library: a folder by a class its name fails, a file
// by naming the one kept or by a class; the unit then has one file, and no warning says two.
TEST(CheckConfigCommand, PatternsWithANegatedClassLeaveFilesOut) {
  TempDir dir;
  dir.write("corvane-config.yaml", "Libraries:\n  - name: surf\n    paths:\n      - \"xilinx/[!d]*/**/*.vhd\"\n"
                                   "      - \"rtl/fifo.v[!9]*.vhd\"\n");
  dir.write("xilinx/dummy/clk_buf.vhd", "entity clk_buf is end;\n");
  dir.write("xilinx/general/clk_buf.vhd", "entity clk_buf is port (i : in bit); end;\n");
  dir.write("xilinx/7Series/pll.vhd", "entity pll is end;\n");
  dir.write("rtl/fifo.v93.vhd", "package fifo is end;\n");
  dir.write("rtl/fifo.v08.vhd", "package fifo is end;\n");
  RunResult run = runCorvane({"check-config"}, dir.path());
  EXPECT_NE(run.out.find("Library \"surf\" contains 3 files\n"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("is declared in"), std::string::npos) << run.out;
  EXPECT_EQ(run.status, 0);
}

}  // namespace
