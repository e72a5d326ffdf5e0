/*
 * Writes small projects into a temporary directory, loads their YAML configuration and compares
 * the summary made of it with the expected one. Every configuration file goes the same way:
 * TempDir writes it, loaded() reads it, and summariseConfig turns the result into a ConfigStatus
 * holding a ConfigSummary. Expected places are {line, column} pairs counted from 1 in the YAML
 * text, so a change to one of those strings means recounting the numbers below it.
 */
#include "app/check_config/config_summary.h"

#include <gtest/gtest.h>

#include "services/temp_dir.h"

namespace {

using namespace corvane::app;
using corvane::testing::TempDir;

// ADD_FAILURE only records the failure text and does not return. After a failed load the std::get
// then throws std::bad_variant_access, which ends the test instead of letting it go on without a
// configuration.
std::optional<ProjectConfiguration> loaded(const std::string& path) {
  auto configuration = loadProjectConfiguration(path);
  if (const auto* error = std::get_if<ConfigurationFailure>(&configuration)) ADD_FAILURE() << error->text;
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
  ConfigSummary expected{config,
                         std::vector<LibraryFiles>{{"work",
                                                    {dir / "proj/rtl/a.vhd", dir / "proj/rtl/sub/b.vhd",
                                                     dir / "proj/rtl/a.vhd"},
                                                    {2, 5}},
                                                   {"core", {}, {4, 5}}},
                         {},
                         {}, {}, {}};
  expected.standardLibrary = StandardLibrary::NotConfigured;  // files, and no library std
  expected.librariesPlace = {1, 1};
  EXPECT_EQ(status, ConfigStatus(expected));
}

// Each key with the place where the key itself begins, also when its value starts on a later line.
TEST(ConfigSummary, FindsTheKeysThatAreNotReadWithTheirPlaces) {
  TempDir dir;
  // Keys are matched by exact case, so "lint" is an unknown root key, and the Bogus inside it is
  // not reported as a lint key.
  std::string config = dir.write("corvane-config.yaml",
                                 "lint: {Bogus: 1}\nTag: x\nLint:\n  LatchCheck: true\n  VariableNotWritten:\n"
                                 "    enabled: true\n");
  auto status = std::get<ConfigSummary>(summariseConfig(loaded(config)));
  EXPECT_EQ(status.configFile, config);
  // Without a Libraries key there is no list at all; the empty list written in plain.yaml below
  // gives an empty vector instead.
  EXPECT_EQ(status.libraryFiles, std::nullopt);
  EXPECT_EQ(status.unknownRootKeys, (std::vector<UnknownKey>{{"lint", {1, 1}}, {"Tag", {2, 1}}}));
  EXPECT_EQ(status.unknownLintKeys, (std::vector<UnknownKey>{{"VariableNotWritten", {5, 3}}}));

  std::string withoutLint = dir.write("plain.yaml", "Libraries: []\n");
  status = std::get<ConfigSummary>(summariseConfig(loaded(withoutLint)));
  EXPECT_EQ(status.unknownLintKeys, std::vector<UnknownKey>{});
  EXPECT_EQ(status.libraryFiles, std::vector<LibraryFiles>{});
}

// Below the root and the lint section: each library, each lint item written as a mapping, and the
// tag switches; unknown items themselves are the lint section's to list.
TEST(ConfigSummary, FindsUnreadKeysInsideLibrariesLintItemsAndTags) {
  TempDir dir;
  std::string config = dir.write("corvane-config.yaml",
                                 "Libraries:\n  - {name: a, paths: [], path: x}\n  - {name: b, paths: []}\n"
                                 "Lint:\n  LatchCheck: {enabled: true, severty: Error}\n  Bogus: {x: 1}\n"
                                 "  Threshold: Error\n  IntNoRange: false\n"
                                 "Tags: {Entity: true, Signals: true, InstanceIgnoreRegex: x}\n");
  auto status = std::get<ConfigSummary>(summariseConfig(loaded(config)));
  EXPECT_EQ(status.unknownLintKeys, (std::vector<UnknownKey>{{"Bogus", {6, 3}}}));
  // The vectors are compared in order, and the lint items come before the libraries although the
  // file has them the other way round. Library b has no unread key and so no entry, and the x
  // inside Bogus is not listed.
  EXPECT_EQ(status.unknownNestedKeys, (std::vector<NestedUnknownKeys>{{"Lint.LatchCheck", {{"severty", {5, 31}}}},
                                                                       {"Libraries[0]", {{"path", {2, 26}}}},
                                                                       {"Tags", {{"Signals", {9, 22}}}}}));
}

}  // namespace
