/*
 * Checks that the many spellings of one source file, through dots, doubled slashes and links, come
 * down to one key, and that a key leads back to a path on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "services/project/source_key.h"
#include "services/temp_dir.h"

namespace corvane::services {
namespace {

TEST(SourceKeys, EverySpellingOfAFileGivesOneKey) {
  testing::TempDir dir;
  dir.write("proj/src/a.vhd", "");
  dir.write("other/b.vhd", "");
  std::filesystem::create_directory_symlink(dir / "proj/src", dir / "proj/linked");
  std::filesystem::create_directory_symlink(dir / "proj", dir / "proj-link");
  // The expected root is canonical, since the temporary directory may itself be reached through a
  // link.
  std::string root = std::filesystem::canonical(dir / "proj").string();

  auto previous = std::filesystem::current_path();
  // The working directory changes only while "." is resolved. The relative spellings below are
  // tried after it is restored, so they show that the root was fixed at construction.
  std::filesystem::current_path(dir / "proj");
  SourceKeys keys(".");
  std::filesystem::current_path(previous);

  EXPECT_EQ(keys.root(), root);
  // There is no proj/other, yet "other/../src/a.vhd" must still give the key.
  for (std::string spelling : {"src/a.vhd", "./src/a.vhd", "src//a.vhd", "src/./a.vhd", "other/../src/a.vhd",
                               "linked/a.vhd"}) {
    EXPECT_EQ(keys.keyOf(spelling), "src/a.vhd") << spelling;
  }
  EXPECT_EQ(keys.keyOf(root + "/src/a.vhd"), "src/a.vhd");
  EXPECT_EQ(keys.keyOf(dir / "proj-link/src/a.vhd"), "src/a.vhd");
  // A file that is gone keeps its key as long as its directory is there.
  EXPECT_EQ(keys.keyOf(root + "/src/gone.vhd"), "src/gone.vhd");
  // Outside the root the key is the resolved absolute path.
  std::string other = std::filesystem::canonical(dir / "other").string();
  EXPECT_EQ(keys.keyOf("../other/b.vhd"), other + "/b.vhd");
  EXPECT_EQ(keys.fileSystemPath("src/a.vhd"), root + "/src/a.vhd");
  EXPECT_EQ(keys.fileSystemPath(other + "/b.vhd"), other + "/b.vhd");
}

TEST(SourceKeys, NormaliseAbsolutePath) {
  EXPECT_EQ(normaliseAbsolutePath("/a/./b/../c//d/"), "/a/c/d");
  // A parent step at the root has nowhere to go and is dropped.
  EXPECT_EQ(normaliseAbsolutePath("/../x"), "/x");
  EXPECT_EQ(normaliseAbsolutePath("/"), "/");
}

}  // namespace
}  // namespace corvane::services
