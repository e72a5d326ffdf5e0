#include "services/io/output_file.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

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

std::size_t entriesIn(const std::string& directory) {
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory)) ++entries;
  return entries;
}

// New tags text of `bytes`, each line a tag line.
std::string newTags(std::size_t bytes) {
  std::string text = kOldTags;
  while (text.size() < bytes) text += "entity_name\t./a.vhd\t12;\"\tkind:e\tline:12\n";
  return text;
}

// Writes `text` to `path` in a child process whose files may grow to `fileLimit` bytes at most, as
// on a disk with that much room; its exit status: 0 written, 1 refused with an I/O error.
int writeInChild(const std::string& path, const std::string& text, rlim_t fileLimit) {
  pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
    rlimit limit{fileLimit, fileLimit};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    try {
      OutputFile output(path, kCheck);
      output.write(text);
      output.commit();
    } catch (const IoError&) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A disk too small for the new tags leaves the old file as it was, under each of its names and
// whatever the number of them, and nothing beside it; with room, each name sees the new text.
TEST(OutputFile, AFullDiskLeavesTheOldFileUnderEveryName) {
  const std::string old = newTags(20'000);
  const std::string large = newTags(300'000);
  for (bool secondName : {false, true}) {
    SCOPED_TRACE(secondName ? "with a second name" : "with one name");
    TempDir dir;
    std::string tags = dir.write("tags", old);
    if (secondName) std::filesystem::create_hard_link(tags, dir / "hard");
    EXPECT_EQ(writeInChild(tags, large, 100'000), 1);
    EXPECT_EQ(readFileText(tags), old);
    if (secondName) { EXPECT_EQ(readFileText(dir / "hard"), old); }
    EXPECT_EQ(entriesIn(dir.path()), secondName ? 2u : 1u);
    EXPECT_EQ(writeInChild(tags, large, RLIM_INFINITY), 0);
    EXPECT_EQ(readFileText(tags), large);
    if (secondName) { EXPECT_EQ(readFileText(dir / "hard"), large); }
    EXPECT_EQ(entriesIn(dir.path()), secondName ? 2u : 1u);
  }
}

// A run killed at any moment leaves the old tags file or the new one, whole; the temporary it may
// leave goes with the next run, while one that a run still writing holds stays.
TEST(OutputFile, AKilledRunLeavesTheOldFileOrTheNewAndTheNextRunRemovesItsTemporary) {
  TempDir dir;
  const std::string old = newTags(1000);
  const std::string text = newTags(8 << 20);
  std::string tags = dir.write("tags", old);
  for (int round = 0; round < 12; ++round) {
    pid_t child = ::fork();
    if (child == 0) {
      try {
        OutputFile output(tags, kCheck);
        for (std::size_t at = 0; at < text.size(); at += 4096) output.write(std::string_view(text).substr(at, 4096));
        output.commit();
      } catch (...) {
        ::_exit(1);
      }
      ::_exit(0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(3 * round));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const std::string found = readFileText(tags);
    EXPECT_TRUE(found == old || found == text) << round << ": " << found.size() << " bytes";
  }
  // A writer still at work holds its temporary locked.
  std::string held = dir.write(".tags.Held01", "");
  int holder = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  dir.write(".tags.Left01", "left by a killed run");
  dir.write(".tags.kept", "no temporary's name, by its length");
  OutputFile output(tags, kCheck);
  output.write(old);
  output.commit();
  EXPECT_EQ(readFileText(tags), old);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) left.push_back(entry.path().filename());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{".tags.Held01", ".tags.kept", "tags"}));
  ::close(holder);
}

// A run killed while it copies the new tags over a file with another hard link (SIGKILL, which
// nothing catches) leaves the copy to end: once it has, both names show the new text whole, never
// a part of it over the old.
TEST(OutputFile, AKillDuringACopyOverLeavesEveryNameWhole) {
  TempDir dir;
  const std::string old = newTags(1000);
  const std::string text = newTags(4 << 20);
  std::string tags = dir.write("tags", old);
  std::filesystem::create_hard_link(tags, dir / "hard");
  pid_t child = ::fork();
  if (child == 0) {
    replaceFileSeam = [] { ::raise(SIGKILL); };
    try {
      OutputFile output(tags, kCheck);
      output.write(text);
      output.commit();
    } catch (...) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  // The copy holds the killed run's temporary locked until it ends.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    if (!entry.path().filename().string().starts_with(".tags.")) continue;
    int temporary = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(temporary, 0);
    EXPECT_EQ(::flock(temporary, LOCK_EX), 0);
    ::close(temporary);
  }
  EXPECT_EQ(readFileText(tags), text);
  EXPECT_EQ(readFileText(dir / "hard"), text);
}

}  // namespace
