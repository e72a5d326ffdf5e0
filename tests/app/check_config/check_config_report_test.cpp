#include "app/check_config/check_config_report.h"

#include <gtest/gtest.h>

#include <sstream>

#include "services/io/terminal_codes.h"

namespace {

using namespace corvane::app;

const std::string kRed = "\x1b[91m";
const std::string kBlue = "\x1b[94m";
const std::string kReset = "\x1b[0m";

// As a terminal shows it, colours included.
std::string report(const ConfigStatus& status) {
  std::ostringstream out;
  corvane::services::markTerminalCodes(out, true);
  checkConfigReport(out, status);
  return out.str();
}

TEST(CheckConfigReport, NoConfigurationFileIsOneRedLine) {
  EXPECT_EQ(report(NoConfig{}),
            kRed + "Error: could not find configuration file. Make sure is is called \"corvane-config.yaml\".\n" +
                kReset);
}

// Libraries without files and unknown keys anywhere are warnings: each is shown in red and counted
// in the verdict.
TEST(CheckConfigReport, WarningsAreRedAndCountedInTheVerdict) {
  ConfigSummary summary{"/proj", std::vector<LibraryFiles>{{"work", {"a.vhd", "b.vhd", "c.vhd"}}, {"core", {}}},
                        {"Tag"}, {}, {{"Libraries[0]", {"nam", "path"}}}};
  EXPECT_EQ(report(summary), "Found configuration file at: /proj\n\n"
                             "Library \"work\" contains 3 File(s)\n" +
                                 kRed + "Library \"core\" contains 0 File(s)\n" + kReset + "\n" + kRed +
                                 "Unknown keys at configuration root level: [\"Tag\"]\n\n" + kReset + kRed +
                                 "Unknown keys in Libraries[0]: [\"nam\",\"path\"]\n\n" + kReset + kBlue +
                                 "Config OK, with 4 warnings\n" + kReset);
  ConfigSummary one{".", std::vector<LibraryFiles>{{"work", {"a.vhd"}}}, {}, {}, {{"Tags", {"Signals"}}}};
  EXPECT_NE(report(one).find("Config OK, with 1 warning\n"), std::string::npos) << report(one);
}

TEST(CheckConfigReport, SoundConfigurationEndsWithConfigOk) {
  EXPECT_EQ(report(ConfigSummary{".", std::vector<LibraryFiles>{{"work", {"a.vhd"}}}, {}, {}}),
            "Found configuration file at: .\n\nLibrary \"work\" contains 1 File(s)\n\n" + kBlue + "Config OK\n" +
                kReset);
  EXPECT_EQ(report(ConfigSummary{".", std::vector<LibraryFiles>{}, {}, {}}),
            "Found configuration file at: .\n\n\n" + kBlue + "Config OK\n" + kReset);
}

TEST(CheckConfigReport, MissingLibrariesStillReportsUnknownKeys) {
  ConfigSummary summary{"/p", std::nullopt, {"libraries"}, {"VariableNotWritten", "Bogus"}};
  std::string text = report(summary);
  EXPECT_EQ(text, "Found configuration file at: /p\n\n" + kRed +
                      "Error: no \"Libraries\" section. This section is compulsory. See "
                      "README.md#configuration\n\n" +
                      kReset + kRed + "Unknown keys at configuration root level: [\"libraries\"]\n\n" + kReset +
                      kRed + "Unrecognised linting options: [\"VariableNotWritten\",\"Bogus\"]\n\n" + kReset);
}

TEST(CheckConfigReport, UnknownKeysAreComparedExactly) {
  std::vector<std::string> keys = {"Lint", "lint", "Lint ", "Libraries", "Tag", "Tags"};
  EXPECT_EQ(unknownKeys(kKnownRootKeys, keys), (std::vector<std::string>{"lint", "Lint ", "Tag"}));
  EXPECT_EQ(unknownKeys(kKnownLintKeys, {"VariableNotWrtten", "VariableNotWritten", "Threshold"}),
            (std::vector<std::string>{"VariableNotWritten"}));
}

TEST(CheckConfigReport, KeyListsEscapeLikeStructuralTexts) {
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
  for (const Case& c : cases) EXPECT_EQ(renderKeyList({c.key}), "[" + c.rendered + "]") << c.key;
  EXPECT_EQ(renderKeyList({"a", "b"}), "[\"a\",\"b\"]");
}

}  // namespace
