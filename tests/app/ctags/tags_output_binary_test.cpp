// Where `ctags -o` writes: the tags file it replaces, or whatever else the path names, left what it is.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "app/ctags/tags_header.h"
#include "app/run_corvane.h"
#include "services/temp_dir.h"

namespace {

using corvane::testing::readFileText;
using corvane::testing::runCorvane;
using corvane::testing::TempDir;

const std::string kTags = corvane::testing::kTagsHeader + "a\t./a.vhd\t1;\"\tkind:e\tline:1\n";
// As earlier versions wrote them: no header, an Ex command for the address.
const std::string kOldTags = "old\t./old.vhd\t:3;\"\tkind:e\tline:3\n";

struct stat statusOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  return status;
}

// A project of one entity, with a directory beside it for targets elsewhere.
struct Project {
  TempDir dir;
  std::string work = dir.mkdir("work");
  std::string other = dir.mkdir("other");
  Project() { dir.write("work/a.vhd", "entity a is end;\n"); }
  int ctagsTo(const std::string& output) const {
    return runCorvane({"ctags", "-R", "-k", "e", "-o", output}, work).status;
  }
};

TEST(TagsOutputBinary, ReplacesTagsFilesKeepingModeLinksAndPlace) {
  Project project;
  // A file of its own keeps its mode; an empty file may be overwritten too.
  std::string plain = project.dir.write("work/plain", kOldTags);
  ::chmod(plain.c_str(), 0640);
  project.dir.write("work/empty", "");
  for (const char* name : {"plain", "empty"}) ASSERT_EQ(project.ctagsTo(name), 0) << name;
  EXPECT_EQ(readFileText(plain), kTags);
  EXPECT_EQ(statusOf(plain).st_mode & 07777, 0640u);
  EXPECT_EQ(readFileText(project.work + "/empty"), kTags);
  // The file it wrote itself, header first, is replaced the same way.
  ASSERT_EQ(project.ctagsTo("plain"), 0);
  EXPECT_EQ(readFileText(plain), kTags);

  // A link to a tags file in another directory: the file there is replaced, the link stays.
  std::string elsewhere = project.dir.write("other/tags", kOldTags);
  ::chmod(elsewhere.c_str(), 0640);
  std::filesystem::create_symlink("../other/tags", project.work + "/linked");
  ASSERT_EQ(project.ctagsTo("linked"), 0);
  EXPECT_TRUE(S_ISLNK(statusOf(project.work + "/linked").st_mode));
  EXPECT_EQ(readFileText(elsewhere), kTags);
  EXPECT_EQ(statusOf(elsewhere).st_mode & 07777, 0640u);

  // A dangling link: its target is made, with the mode of a new file, and the link stays.
  std::filesystem::create_symlink("../other/made", project.work + "/dangling");
  ASSERT_EQ(project.ctagsTo("dangling"), 0);
  EXPECT_TRUE(S_ISLNK(statusOf(project.work + "/dangling").st_mode));
  EXPECT_EQ(readFileText(project.other + "/made"), kTags);
  mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(statusOf(project.other + "/made").st_mode & 07777, 0666u & ~mask);

  // A file with a second hard link is written over, once the new text is whole beside it: both
  // names still name it.
  std::string shared = project.dir.write("other/shared", kOldTags);
  std::filesystem::create_hard_link(shared, project.work + "/hard");
  ASSERT_EQ(project.ctagsTo("hard"), 0);
  EXPECT_EQ(statusOf(shared).st_nlink, 2u);
  EXPECT_EQ(statusOf(shared).st_ino, statusOf(project.work + "/hard").st_ino);
  EXPECT_EQ(readFileText(shared), kTags);

  // Nothing is left beside the targets.
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(project.other)) ++entries;
  EXPECT_EQ(entries, 3u);
}

TEST(TagsOutputBinary, RefusesAFileThatIsNoTagsFile) {
  Project project;
  const std::string source = "library ieee;\nentity b is end;\n";
  std::string vhdl = project.dir.write("work/b.vhd", source);
  std::filesystem::create_symlink("b.vhd", project.work + "/link");
  for (const char* output : {"b.vhd", "link"}) {
    auto run = runCorvane({"ctags", "-R", "-o", output}, project.work);
    EXPECT_EQ(run.status, 1) << output;
    EXPECT_NE(run.err.find(output), std::string::npos) << run.err;
    EXPECT_EQ(readFileText(vhdl), source);
  }
  // Two tabs do not make a tag line; a ctags header does.
  project.dir.write("work/tabs", "entity\tb\tis\n");
  EXPECT_EQ(project.ctagsTo("tabs"), 1);
  project.dir.write("work/header", "!_TAG_FILE_FORMAT\t2\t/extended format/\n");
  EXPECT_EQ(project.ctagsTo("header"), 0);
}

// Only a regular file or a missing path is written: a FIFO without a reader would hold the command
// for ever, and a device or a folder is no tags file. Each is refused before it is opened and
// stays what it is.
TEST(TagsOutputBinary, RefusesWhatIsNoRegularFile) {
  Project project;
  ASSERT_EQ(::mkfifo((project.work + "/fifo").c_str(), 0600), 0);
  std::filesystem::create_directory(project.work + "/folder");
  std::filesystem::create_symlink("/dev/null", project.work + "/null");
  for (auto [output, kind] : {std::pair{"fifo", "a FIFO"}, std::pair{"folder", "a directory"},
                              std::pair{"null", "a device"}}) {
    auto run = runCorvane({"ctags", "-R", "-o", output}, project.work);
    EXPECT_EQ(run.status, 1) << output;
    EXPECT_EQ(run.err, std::string("corvane: ") + output + ": not written, not a regular file (" + kind + ")\n");
  }
  EXPECT_TRUE(S_ISFIFO(statusOf(project.work + "/fifo").st_mode));
  EXPECT_TRUE(std::filesystem::is_directory(project.work + "/folder"));
}

}  // namespace
