#include "app/inputs/lint_inputs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "services/temp_dir.h"

namespace {

using corvane::app::expandLintInputs;
using corvane::testing::TempDir;

// Runs the expansion with the directory as working directory.
std::vector<std::vector<std::string>> expandIn(const TempDir& dir, const std::vector<std::string>& patterns) {
  std::string previous(4096, '\0');
  if (getcwd(previous.data(), previous.size()) == nullptr) ADD_FAILURE() << "getcwd";
  if (chdir(dir.path().c_str()) != 0) ADD_FAILURE() << "chdir";
  auto expanded = expandLintInputs(patterns);
  if (chdir(previous.c_str()) != 0) ADD_FAILURE() << "chdir back";
  return expanded.paths;
}

TEST(LintInputs, EachPatternGivesItsOwnMatchesBelowTheWorkingDirectory) {
  TempDir dir;
  dir.write("a.vhd", "");
  dir.write(".hidden.vhd", "");
  dir.write("b.VHD", "");
  dir.write("rtl/c.vhd", "");
  dir.write("rtl/deep/d.vhd", "");
  using Lists = std::vector<std::vector<std::string>>;
  EXPECT_EQ(expandIn(dir, {"*.vhd", "missing.vhd", "a.vhd"}), (Lists{{"./a.vhd"}, {}, {"./a.vhd"}}));
  EXPECT_EQ(expandIn(dir, {"**/*.vhd"}), (Lists{{"./a.vhd", "./rtl/c.vhd", "./rtl/deep/d.vhd"}}));
  EXPECT_EQ(expandIn(dir, {"*.VHD", "./rtl/*.vhd", ".hidden.vhd"}),
            (Lists{{"./b.VHD"}, {"./rtl/c.vhd"}, {"./.hidden.vhd"}}));
  EXPECT_EQ(expandIn(dir, {"*"}), (Lists{{"./a.vhd", "./b.VHD"}}));  // a directory is no source file
  EXPECT_EQ(expandIn(dir, {dir / "rtl/*.vhd", "", "/"}), (Lists{{dir / "rtl/c.vhd"}, {}, {}}));
}

// The streaming form hands out the same paths one after the other, with their sizes.
TEST(LintInputs, EachPathIsHandedOnInOrderWithItsSize) {
  TempDir dir;
  dir.write("a.vhd", "abc");
  dir.write("rtl/c.vhd", "");
  std::vector<std::pair<std::string, std::int64_t>> found;
  dir.inside([&] {
    corvane::app::forEachLintInput({"*.vhd", "missing.vhd", "a.vhd", "rtl/c.vhd", "rtl"},
                                   [&](std::string path, std::int64_t size) { found.emplace_back(path, size); });
    return 0;
  });
  EXPECT_EQ(found, (std::vector<std::pair<std::string, std::int64_t>>{
                       {"./a.vhd", 3}, {"./a.vhd", 3}, {"./rtl/c.vhd", 0}}));
}

// A named file that is not there, and a pattern that matches nothing, are told apart from an entry
// that is there but no source file.
TEST(LintInputs, CountsTheFilesAndNotesAMissingNamedFile) {
  TempDir dir;
  dir.write("a.vhd", "");
  dir.mkdir("rtl.vhd");
  struct Case {
    std::vector<std::string> patterns;
    std::size_t files;
    bool missingFile;
  };
  const std::vector<Case> cases = {
      {{"a.vhd", "*.vhd"}, 2, false},
      {{"none*.vhd", "a.vhd"}, 1, true},
      {{"missing.vhd", "a.vhd"}, 1, true},
      {{"rtl.vhd"}, 0, true},  // a folder named as such
      {{"rtl.vhd/../missing.vhd"}, 0, true},
      {{""}, 0, true},
  };
  for (const Case& c : cases) {
    corvane::app::InputsFound found;
    dir.inside([&] {
      found = corvane::app::forEachLintInput(c.patterns, [](std::string, std::int64_t) {});
      return 0;
    });
    EXPECT_EQ(found.files, c.files) << c.patterns.front();
    EXPECT_EQ(found.missingFile, c.missingFile) << c.patterns.front();
  }
}

}  // namespace
