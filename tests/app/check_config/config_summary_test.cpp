#include "app/check_config/config_summary.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "services/temp_dir.h"

namespace {

using namespace corvane::app;
using corvane::testing::TempDir;

std::optional<ProjectConfiguration> loaded(const std::string& path) {
  auto configuration = loadProjectConfiguration(path);
  if (const auto* error = std::get_if<std::string>(&configuration)) ADD_FAILURE() << *error;
  return std::get<std::optional<ProjectConfiguration>>(configuration);
}

TEST(ConfigSummary, NoConfigurationFile) { EXPECT_EQ(summariseConfig(std::nullopt), ConfigStatus(NoConfig{})); }

TEST(ConfigSummary, ListsTheFilesOfEachLibraryBelowTheConfigurationDirectory) {
  TempDir dir;
  dir.write("proj/rtl/a.vhd", "");
  dir.write("proj/rtl/sub/b.vhd", "");
  dir.write("proj/rtl/.hidden.vhd", "");
  dir.write("proj/rtl/c.VHD", "");
  std::string config = dir.write("proj/corvane-config.yaml",
                                 "Libraries:\n"
                                 "  - name: work\n    paths: [\"rtl/**/*.vhd\", \"rtl/a.vhd\"]\n"
                                 "  - name: core\n    paths: [\"core/*.vhd\"]\n");
  ConfigStatus status = summariseConfig(loaded(config));
  ConfigSummary expected{dir / "proj",
                         std::vector<LibraryFiles>{{"work",
                                                    {dir / "proj/rtl/a.vhd", dir / "proj/rtl/sub/b.vhd",
                                                     dir / "proj/rtl/a.vhd"}},
                                                   {"core", {}}},
                         {},
                         {}};
  EXPECT_EQ(status, ConfigStatus(expected));
}

TEST(ConfigSummary, FindsTheKeysThatAreNotRead) {
  TempDir dir;
  std::string config = dir.write("corvane-config.yaml",
                                 "lint: {Bogus: 1}\nTag: x\nLint:\n  LatchCheck: true\n  VariableNotWritten: true\n");
  auto status = std::get<ConfigSummary>(summariseConfig(loaded(config)));
  EXPECT_EQ(status.libraryFiles, std::nullopt);
  std::vector<std::string> rootKeys = status.unknownRootKeys;
  std::sort(rootKeys.begin(), rootKeys.end());
  EXPECT_EQ(rootKeys, (std::vector<std::string>{"Tag", "lint"}));
  EXPECT_EQ(status.unknownLintKeys, (std::vector<std::string>{"VariableNotWritten"}));

  std::string withoutLint = dir.write("plain.yaml", "Libraries: []\n");
  status = std::get<ConfigSummary>(summariseConfig(loaded(withoutLint)));
  EXPECT_EQ(status.unknownLintKeys, std::vector<std::string>{});
  EXPECT_EQ(status.libraryFiles, std::vector<LibraryFiles>{});
}

}  // namespace
