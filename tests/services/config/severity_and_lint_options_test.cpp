/*
 * Pins the text forms of severities and the table of lint switches to exact values. Levels go to
 * JSON and back through one decoding helper, and that helper also runs the bad values whose error
 * texts are fixed here. The switch table is checked by position, then by long name down to the
 * LintConfig member each entry points at.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <variant>
#include <vector>

#include "services/config/lint_options.h"
#include "services/config/severity.h"
#include "services/json/json_decoders.h"

namespace corvane::services {
namespace {

// A level read from JSON by its full name, as the socket clients read a finding's severity.
Decoded<SeverityLevel> decodedSeverity(const nlohmann::json& value) {
  return decodeByName<SeverityLevel>(value, JsonPath(), severityFromName);
}

TEST(Severity, JsonFormRoundTripsEveryLevel) {
  for (SeverityLevel level : kSeverityLevels) {
    nlohmann::json encoded = severityToJSON(level);
    EXPECT_EQ(encoded.get<std::string>(), severityName(level));
    EXPECT_EQ(std::get<SeverityLevel>(decodedSeverity(encoded)), level);
  }
  // One literal is needed because the loop compares the functions only with each other and would
  // pass if a name changed in all of them.
  EXPECT_EQ(severityToJSON(SeverityLevel::SeverityWarning), nlohmann::json("SeverityWarning"));
}

TEST(Severity, JsonDecodingFailures) {
  struct Case {
    nlohmann::json value;
    const char* message;
  };
  // Lookup is exact in case, prefix and spacing. Text fails with the key it looked for, while
  // another JSON type fails with the type met, so 3 reports Number and not a missing key.
  std::vector<Case> cases = {
      {"Error", "The key \"Error\" was not found"},
      {"error", "The key \"error\" was not found"},
      {"severityError", "The key \"severityError\" was not found"},
      {" SeverityError", "The key \" SeverityError\" was not found"},
      {"SeverityErrors", "The key \"SeverityErrors\" was not found"},
      {"", "The key \"\" was not found"},
      {3, "expected Text, encountered Number"},
      {nullptr, "expected Text, encountered Null"},
      {true, "expected Text, encountered Boolean"},
      {nlohmann::json::object(), "expected Text, encountered Object"},
      {nlohmann::json::array(), "expected Text, encountered Array"},
  };
  for (const Case& c : cases) {
    auto decoded = decodedSeverity(c.value);
    // Must stop here if the value decoded, since the next line dereferences the pointer.
    ASSERT_NE(failureOf(decoded), nullptr) << c.value;
    EXPECT_EQ(failureOf(decoded)->message, c.message);
  }
}

TEST(LintOptions, EveryItemHasOnePairInUsageOrder) {
  const auto& switches = lintSwitches();
  // A shorter table has to end the test before the fixed indexes below are read.
  ASSERT_EQ(switches.size(), 40u);
  EXPECT_EQ(switches[0].longName, "disable-declared-not-assigned");
  EXPECT_EQ(switches[1].longName, "enable-declared-not-assigned");
  EXPECT_EQ(switches[12].longName, "disable-port-not-read");
  EXPECT_EQ(switches[17].longName, "enable-latches");
  EXPECT_EQ(switches[39].longName, "enable-int-no-range");
  for (const auto& lintSwitch : switches) EXPECT_NE(lintSwitch.field, nullptr) << lintSwitch.longName;
}

TEST(LintOptions, ThresholdWords) {
  EXPECT_EQ(std::get<SeverityLevel>(parseSeverityThreshold("error")), SeverityLevel::SeverityError);
  EXPECT_EQ(std::get<SeverityLevel>(parseSeverityThreshold("info")), SeverityLevel::SeverityInfo);
  EXPECT_EQ(std::get<SeverityLevel>(parseSeverityThreshold("warning")), SeverityLevel::SeverityWarning);
  EXPECT_EQ(std::get<SeverityLevel>(parseSeverityThreshold("critical")), SeverityLevel::SeverityCritical);
  // Only lower case passes here, whereas the configuration file takes "Error" and refuses "error".
  for (const char* rejected : {"Error", "ERROR", "warn", "", " error"}) {
    EXPECT_EQ(std::get<std::string>(parseSeverityThreshold(rejected)), "Could not parse severity level threshold");
  }
}

TEST(LintOptions, SwitchesFillTheFieldOfTheirItem) {
  const auto& switches = lintSwitches();
  auto find = [&](const std::string& name) {
    for (const auto& s : switches) {
      if (s.longName == name) return s;
    }
    // An unknown name yields a default switch, and the null check on its field below relies on
    // that.
    return LintSwitch{};
  };
  EXPECT_EQ(find("enable-latches").field, &LintConfig::latchCheck);
  EXPECT_TRUE(find("enable-latches").enables);
  EXPECT_EQ(find("disable-port-not-read").field, &LintConfig::portNotRead);
  EXPECT_FALSE(find("disable-port-not-read").enables);
  EXPECT_EQ(find("enable-variable-not-written").field, &LintConfig::variableNotWritten);
  EXPECT_EQ(find("enable-no-pimary-unit").field, &LintConfig::noPrimaryUnit);
  EXPECT_EQ(find("enable-no-primary-unit").field, nullptr);
  EXPECT_EQ(find("enable-implicit-libs").field, &LintConfig::implicitLibraries);
}

}  // namespace
}  // namespace corvane::services
