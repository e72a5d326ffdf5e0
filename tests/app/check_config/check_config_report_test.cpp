#include "app/check_config/check_config_report.h"

#include <gtest/gtest.h>

#include <sstream>

#include "services/io/terminal_codes.h"

namespace {

using namespace corvane::app;

const std::string kRed = "\x1b[91m";
const std::string kBlue = "\x1b[94m";
const std::string kReset = "\x1b[0m";

// As a terminal shows it, colours included; the errors, which go to their own stream, after "ERR:".
std::string report(const ConfigStatus& status) {
  std::ostringstream out;
  std::ostringstream err;
  corvane::services::markTerminalCodes(out, true);
  corvane::services::markTerminalCodes(err, true);
  checkConfigReport(out, err, status);
  return out.str() + (err.str().empty() ? "" : "ERR:" + err.str());
}

TEST(CheckConfigReport, NoConfigurationFileIsOneRedLine) {
  EXPECT_EQ(report(NoConfig{}),
            "ERR:" + kRed + "Error: could not find configuration file. Make sure it is called \"corvane-config.yaml\" and stands in the working directory or one of its parents, or name it with -c FILE.\n" +
                kReset);
}

// Libraries without files and unknown keys anywhere are warnings: each is a red line of its own
// that begins with the file and the place, as a compiler's warnings do, and the verdict counts them.
TEST(CheckConfigReport, WarningsAreRedLinesWithTheirPlacesAndCountedInTheVerdict) {
  ConfigSummary summary{"/proj/corvane-config.yaml",
                        std::vector<LibraryFiles>{{"work", {"a.vhd", "b.vhd", "c.vhd"}, {2, 5}}, {"core", {}, {5, 5}}},
                        {{"Tag", {8, 1}}},
                        {},
                        {{"Libraries[0]", {{"nam", {3, 7}}, {"path", {4, 7}}}}}, {}};
  // Every warning of the file in the order of its lines, wherever the check found it.
  std::string warnings;
  for (const char* line : {"3:7: warning: unknown key \"nam\" in Libraries[0]",
                           "4:7: warning: unknown key \"path\" in Libraries[0]",
                           "5:5: warning: Library \"core\" contains 0 files",
                           "8:1: warning: unknown key \"Tag\" at the root level"})
    warnings += kRed + "/proj/corvane-config.yaml:" + line + "\n" + kReset;
  EXPECT_EQ(report(summary), "Found configuration file at: /proj/corvane-config.yaml\n\n"
                             "Library \"work\" contains 3 files\n\n" +
                                 warnings + "\n" + kBlue + "Config OK, with 4 warnings\n" + kReset);
  // A place the file did not give is left out.
  ConfigSummary one{"c.yaml", std::vector<LibraryFiles>{{"work", {"a.vhd"}, {}}}, {}, {}, {{"Tags", {{"Signals", {}}}}}, {}};
  EXPECT_EQ(report(one), "Found configuration file at: c.yaml\n\nLibrary \"work\" contains 1 file\n\n" + kRed +
                             "c.yaml: warning: unknown key \"Signals\" in Tags\n" + kReset + "\n" + kBlue +
                             "Config OK, with 1 warning\n" + kReset);
}

TEST(CheckConfigReport, SoundConfigurationEndsWithConfigOk) {
  EXPECT_EQ(report(ConfigSummary{"c.yaml", std::vector<LibraryFiles>{{"work", {"a.vhd"}, {1, 3}}}, {}, {}, {}, {}}),
            "Found configuration file at: c.yaml\n\nLibrary \"work\" contains 1 file\n\n" + kBlue + "Config OK\n" +
                kReset);
  EXPECT_EQ(report(ConfigSummary{"c.yaml", std::vector<LibraryFiles>{}, {}, {}, {}, {}}),
            "Found configuration file at: c.yaml\n\n\n" + kBlue + "Config OK\n" + kReset);
}

TEST(CheckConfigReport, MissingLibrariesStillReportsUnknownKeys) {
  ConfigSummary summary{"/p/c.yaml", std::nullopt, {{"libraries", {1, 1}}}, {{"VariableNotWritten", {3, 3}}}, {}, {}};
  std::string text = report(summary);
  EXPECT_EQ(text, "Found configuration file at: /p/c.yaml\n\n" + kRed +
                      "/p/c.yaml:1:1: warning: unknown key \"libraries\" at the root level\n" + kReset + kRed +
                      "/p/c.yaml:3:3: warning: unknown lint item \"VariableNotWritten\"\n" + kReset + "\nERR:" + kRed +
                      "Error: no \"Libraries\" section. This section is compulsory: it names each library and the "
                      "patterns of its source files (see Configuration in corvane's README).\n\n" +
                      kReset);
}

// Keys are compared exactly and listed in the order of the file; a value that is no mapping has none.
TEST(CheckConfigReport, UnknownKeysAreComparedExactly) {
  auto mapping = [](const std::vector<std::string>& keys) {
    std::vector<std::pair<std::string, corvane::services::ConfigValuePtr>> members;
    std::vector<corvane::services::TextPlace> places;
    for (const std::string& key : keys) {
      members.emplace_back(key, corvane::services::ConfigValue::null());
      places.push_back({places.size() + 1, 1});
    }
    return corvane::services::ConfigValue::object(members, places);
  };
  EXPECT_EQ(unknownKeys(kKnownRootKeys, mapping({"Lint", "lint", "Lint ", "Libraries", "Tag", "Tags"}).get()),
            (std::vector<UnknownKey>{{"lint", {2, 1}}, {"Lint ", {3, 1}}, {"Tag", {5, 1}}}));
  EXPECT_EQ(unknownKeys(kKnownLintKeys, mapping({"VariableNotWrtten", "VariableNotWritten", "Threshold"}).get()),
            (std::vector<UnknownKey>{{"VariableNotWritten", {2, 1}}}));
  EXPECT_EQ(unknownKeys(kKnownRootKeys, corvane::services::ConfigValue::string("Tag").get()), std::vector<UnknownKey>{});
  EXPECT_EQ(unknownKeys(kKnownRootKeys, nullptr), std::vector<UnknownKey>{});
}

// A key is shown as the program's structural texts quote it.
TEST(CheckConfigReport, KeysEscapeLikeStructuralTexts) {
  struct Case {
    std::string key;
    std::string rendered;
  };
  const std::vector<Case> cases = {
      {"plain", "\"plain\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"tab\tnl\n", "\"tab\\tnl\\n\""},
      {std::string("\x01\x7f", 2), "\"\\SOH\\DEL\""},
      {"caf\xc3\xa9", "\"caf\\233\""},
      {"\xc3\xa9" "1", "\"\\233\\&1\""},
      {"\x0eH", "\"\\SO\\&H\""},
      {"\xff", "\"\\65533\""},
  };
  for (const Case& c : cases) {
    ConfigSummary summary{"c.yaml", std::vector<LibraryFiles>{}, {{c.key, {1, 1}}}, {}, {}, {}};
    EXPECT_NE(report(summary).find("c.yaml:1:1: warning: unknown key " + c.rendered + " at the root level\n"),
              std::string::npos)
        << c.key;
  }
}

}  // namespace
