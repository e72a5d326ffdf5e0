/*
 * Checks the upward search for the configuration file and the directory derived from its path.
 * Each search test builds a small tree in a temporary directory and calls searchFrom, which starts
 * the search in a chosen directory. The working directory belongs to the whole process, so these
 * searches must not run on parallel threads.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "services/io/io_error.h"

#include "services/config/config_search.h"
#include "services/temp_dir.h"

namespace corvane::services {
namespace {

// Runs the search from a working directory and restores the old one.
std::optional<std::string> searchFrom(const std::string& directory) {
  // Remembers the old directory before the change below. The destructor also runs when the search
  // throws, as several cases here make it do.
  struct Restore {
    std::filesystem::path previous = std::filesystem::current_path();
    ~Restore() { std::filesystem::current_path(previous); }
  } restore;
  std::filesystem::current_path(directory);
  return findConfigUpwards("corvane-config.yaml");
}

TEST(ConfigSearch, NearestRegularFileWins) {
  testing::TempDir dir;
  // The working directory is reported with links resolved, so the expected paths need a resolved
  // root too.
  std::string root = std::filesystem::canonical(dir.path()).string();
  dir.mkdir("a/b/c");
  dir.write("a/b/corvane-config.yaml", "{}");
  EXPECT_EQ(searchFrom(root + "/a/b/c"), root + "/a/b/corvane-config.yaml");

  dir.write("a/b/c/corvane-config.yaml", "{}");
  EXPECT_EQ(searchFrom(root + "/a/b/c"), root + "/a/b/c/corvane-config.yaml");
}

// The nearest entry of that name is the configuration file: one that cannot be read as a file is
// said, with what it is, instead of going on as if there were none.
TEST(ConfigSearch, TheNearestEntryThatIsNoRegularFileIsSaid) {
  testing::TempDir dir;
  std::string root = std::filesystem::canonical(dir.path()).string();
  // A valid file above the bad entries: a search that skipped them would return this one and reach
  // ADD_FAILURE.
  dir.write("corvane-config.yaml", "{}");
  dir.mkdir("dir/corvane-config.yaml");
  dir.mkdir("dangling");
  std::filesystem::create_symlink(root + "/nowhere", root + "/dangling/corvane-config.yaml");
  dir.mkdir("loop");
  std::filesystem::create_symlink(root + "/loop/corvane-config.yaml", root + "/loop/corvane-config.yaml");
  dir.mkdir("fifo/below");
  ASSERT_EQ(::mkfifo((root + "/fifo/corvane-config.yaml").c_str(), 0600), 0);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"dir", "a directory"}, {"dangling", "a dangling link"}, {"loop", "a link loop"}, {"fifo/below", "a FIFO"}};
  for (const auto& [from, kind] : cases) {
    try {
      searchFrom(root + "/" + from);
      ADD_FAILURE() << from;
    } catch (const NotARegularFile& failure) {
      EXPECT_EQ(failure.kind(), kind) << from;
      // Only the first component holds the entry: "fifo/below" is cut to "fifo", while "dir" has
      // no slash and stays whole.
      EXPECT_EQ(failure.path().rfind(root + "/" + from.substr(0, from.find('/')) + "/corvane-config.yaml", 0), 0u)
          << failure.path();
    }
  }
  dir.mkdir("l");
  std::filesystem::create_symlink(root + "/corvane-config.yaml", root + "/l/corvane-config.yaml");
  // A link to a regular file is accepted and returned under its own path, not its target's.
  EXPECT_EQ(searchFrom(root + "/l"), root + "/l/corvane-config.yaml");
}

TEST(ConfigSearch, ConfigDirectory) {
  EXPECT_EQ(configDirectory("/a/b/corvane-config.yaml"), "/a/b");
  EXPECT_EQ(configDirectory("/corvane-config.yaml"), "/");
  EXPECT_EQ(configDirectory("corvane-config.yaml"), ".");
  EXPECT_EQ(configDirectory("a//c.yaml"), "a");
}

}  // namespace
}  // namespace corvane::services
