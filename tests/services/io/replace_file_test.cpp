/*
 * Replaces real files in a temporary directory and reads them back, checking the contents, the
 * mode, the links and the number of entries left. One test covers replacements that succeed, the
 * other those that throw or are dropped before a commit.
 */
#include "services/io/replace_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "services/io/io_error.h"
#include "services/temp_dir.h"

namespace {

using corvane::services::FileReplacement;
using corvane::services::IoError;
using corvane::services::replaceFile;
using corvane::testing::TempDir;

std::string readFile(const std::string& path) {
  // A file that cannot be opened also reads as "", so an empty result alone does not show that the
  // file exists.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::size_t entriesIn(const std::string& directory) {
  std::size_t count = 0;
  // Only the directory's own entries count, not those inside its subdirectories.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory)) ++count;
  return count;
}

TEST(ReplaceFile, NewContentsKeepTheOldModeAndFollowLinks) {
  TempDir dir;
  std::string tags = dir.write("tags", "a much longer old content");
  ::chmod(tags.c_str(), 0640);
  // The new text is shorter than the old, so any old bytes left after it would show in the
  // comparison.
  replaceFile(tags, "new");
  EXPECT_EQ(readFile(tags), "new");
  struct stat status {};
  ASSERT_EQ(::stat(tags.c_str(), &status), 0);
  // The mask drops the file type bits, which st_mode holds beside the permissions.
  EXPECT_EQ(status.st_mode & 07777, 0640u);

  std::filesystem::create_symlink("tags", dir / "link");
  replaceFile(dir / "link", "through the link");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link"));
  EXPECT_EQ(readFile(tags), "through the link");

  replaceFile(dir / "fresh", "");
  EXPECT_TRUE(std::filesystem::exists(dir / "fresh"));
  EXPECT_EQ(readFile(dir / "fresh"), "");
  // The three are tags, link and fresh.
  EXPECT_EQ(entriesIn(dir.path()), 3u);  // no temporary file left
}

TEST(ReplaceFile, FailuresLeaveTheOldFileAndNothingBeside) {
  TempDir dir;
  dir.mkdir("taken");
  dir.write("taken/inside", "x");
  EXPECT_THROW(replaceFile(dir / "taken", "x"), IoError);  // a directory is not replaced
  EXPECT_THROW(replaceFile(dir / "missing/tags", "x"), IoError);
  EXPECT_THROW(replaceFile("", "x"), IoError);
  EXPECT_THROW(replaceFile(dir.path() + "/", "x"), IoError);
  EXPECT_EQ(readFile(dir / "taken/inside"), "x");

  // A replacement given up before its commit (its producer failed, say) changes nothing.
  std::string tags = dir.write("tags", "old");
  {
    // The inner scope destroys the replacement before the checks below look at the directory.
    FileReplacement abandoned(tags);
    abandoned.write(std::string(100000, 'x'));
  }
  EXPECT_EQ(readFile(tags), "old");
  EXPECT_EQ(entriesIn(dir.path()), 2u);
}

}  // namespace
