#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "services/config/config_search.h"
#include "services/temp_dir.h"

namespace corvane::services {
namespace {

// Runs the search from a working directory and restores the old one.
std::optional<std::string> searchFrom(const std::string& directory) {
  auto previous = std::filesystem::current_path();
  std::filesystem::current_path(directory);
  auto found = findConfigUpwards("corvane-config.yaml");
  std::filesystem::current_path(previous);
  return found;
}

TEST(ConfigSearch, NearestRegularFileWins) {
  testing::TempDir dir;
  std::string root = std::filesystem::canonical(dir.path()).string();
  dir.mkdir("a/b/c");
  dir.write("a/b/corvane-config.yaml", "{}");
  EXPECT_EQ(searchFrom(root + "/a/b/c"), root + "/a/b/corvane-config.yaml");

  dir.write("a/b/c/corvane-config.yaml", "{}");
  EXPECT_EQ(searchFrom(root + "/a/b/c"), root + "/a/b/c/corvane-config.yaml");
}

TEST(ConfigSearch, SkipsDirectoriesDanglingLinksAndSpecialFiles) {
  testing::TempDir dir;
  std::string root = std::filesystem::canonical(dir.path()).string();
  dir.write("corvane-config.yaml", "{}");
  dir.mkdir("d1/corvane-config.yaml");
  dir.mkdir("d1/d2");
  std::filesystem::create_symlink(root + "/nowhere", root + "/d1/d2/corvane-config.yaml");
  dir.mkdir("d1/d2/d3");
  ASSERT_EQ(::mkfifo((root + "/d1/d2/d3/corvane-config.yaml").c_str(), 0600), 0);
  EXPECT_EQ(searchFrom(root + "/d1/d2/d3"), root + "/corvane-config.yaml");

  dir.mkdir("l");
  std::filesystem::create_symlink(root + "/corvane-config.yaml", root + "/l/corvane-config.yaml");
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
