#include "services/io/output_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "app/run_corvane.h"
#include "services/io/io_error.h"
#include "services/temp_dir.h"

namespace {

using namespace corvane::services;
using corvane::testing::readFileText;
using corvane::testing::TempDir;

bool tagsFirstLine(std::string_view line) { return line.starts_with("!_TAG_"); }
constexpr OverwriteCheck kCheck{tagsFirstLine, "a tags file"};

const std::string kOldTags = "!_TAG_FILE_FORMAT\t2\n";
const std::string kSource = "entity b is end;\n";

// The path names another file between the check and the replacement: a link turned to a source, a
// source moved over the checked file, a file made where there was none. What the path names then
// is kept; only the file that was checked would have been replaced.
TEST(OutputFile, ReplacesOnlyTheFileItChecked) {
  struct Case {
    const char* name;
    std::function<void(const TempDir&)> before;  // sets up "out"
    std::function<void(const TempDir&)> between;  // after the check, before the commit
    bool refused;
    std::string source, tags;  // the contents of b.vhd and of tags afterwards
    std::size_t entries;        // in the directory afterwards: no temporary file is left
  };
  auto relink = [](const char* to) {
    return [to](const TempDir& dir) {
      std::filesystem::remove(dir / "out");
      std::filesystem::create_symlink(to, dir / "out");
    };
  };
  const std::vector<Case> cases = {
      {"link switched to the source", relink("tags"), relink("b.vhd"), false, kSource, "new", 3},
      {"source moved over the file", [](const TempDir& dir) { std::filesystem::rename(dir / "tags", dir / "out"); },
       [](const TempDir& dir) { std::filesystem::rename(dir / "b.vhd", dir / "out"); }, true, "", "", 1},
      {"source moved over the link's target", relink("tags"),
       [](const TempDir& dir) { std::filesystem::rename(dir / "b.vhd", dir / "tags"); }, true, "", kSource, 2},
      {"file made where there was none", [](const TempDir&) {}, [](const TempDir& dir) { dir.write("out", kSource); },
       true, kSource, kOldTags, 3},
  };
  for (const Case& c : cases) {
    TempDir dir;
    dir.write("tags", kOldTags);
    dir.write("b.vhd", kSource);
    c.before(dir);
    OutputFile output(dir / "out", kCheck);
    c.between(dir);
    output.write("new");
    if (c.refused) {
      EXPECT_THROW(output.commit(), ReplacedFileChanged) << c.name;
    } else {
      output.commit();
    }
    EXPECT_EQ(readFileText(dir / "b.vhd"), c.source) << c.name;
    EXPECT_EQ(readFileText(dir / "tags"), c.tags) << c.name;
    if (c.refused) {
      EXPECT_EQ(readFileText(dir / "out"), kSource) << c.name;
    }
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, c.entries) << c.name;
  }
}

// A loop of symbolic links is refused and left a loop.
TEST(OutputFile, RefusesALoopOfLinks) {
  TempDir dir;
  std::filesystem::create_symlink("loop", dir / "loop");
  std::filesystem::create_symlink("b", dir / "a");
  std::filesystem::create_symlink("a", dir / "b");
  for (const char* name : {"loop", "a"}) {
    EXPECT_THROW(OutputFile(dir / name, kCheck), IoError) << name;
    EXPECT_TRUE(std::filesystem::is_symlink(dir / name)) << name;
  }
}

}  // namespace
