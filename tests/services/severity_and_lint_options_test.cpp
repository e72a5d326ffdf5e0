/*
 * Checks the JSON form of the severity levels and the reading of lint options from command-line
 * arguments. The severity tests call the conversions directly, while most option tests pass a
 * whole argument list through one helper and compare the configuration or the error that comes
 * back. Error texts are compared in full, so rewording a message breaks these tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "services/config/lint_options.h"
#include "services/config/severity.h"

namespace corvane::services {
namespace {

TEST(Severity, JsonFormRoundTripsEveryLevel) {
  for (SeverityLevel level : kSeverityLevels) {
    nlohmann::json encoded = severityToJSON(level);
    EXPECT_EQ(encoded.get<std::string>(), severityName(level));
    // Decoding yields either a level or a message; std::get throws if it holds the message, which
    // also fails the test.
    EXPECT_EQ(std::get<SeverityLevel>(severityFromJSON(encoded)), level);
  }
  // Pins one name literally, since the loop would still pass if severityName and the encoder
  // changed together.
  EXPECT_EQ(severityToJSON(SeverityLevel::SeverityWarning), nlohmann::json("SeverityWarning"));
}

TEST(Severity, JsonDecodingFailures) {
  struct Case {
    nlohmann::json value;
    const char* message;
  };
  // Names must match exactly, including case, prefix and spaces; a value that is not a string is
  // reported by its JSON type instead.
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
    auto decoded = severityFromJSON(c.value);
    // Stops here on a wrongly accepted value, before std::get below would throw.
    ASSERT_TRUE(std::holds_alternative<std::string>(decoded)) << c.value;
    EXPECT_EQ(std::get<std::string>(decoded), c.message);
  }
}

// An empty error means that every argument was taken; otherwise config holds what the reader had
// at the stop.
struct ReadResult {
  LintConfig config;
  std::string error;
};

// Feeds the arguments to a reader, stopping at the first rejection.
ReadResult readLintOptions(std::vector<std::string> args) {
  // One reader serves the whole list, because refusing a repeated option depends on the arguments
  // read before it.
  LintOptionsReader reader;
  std::size_t index = 0;
  while (index < args.size()) {
    std::size_t consumed = 0;
    std::string error;
    auto status = reader.read(args, index, consumed, error);
    if (status == LintOptionsReader::Status::Rejected) return {reader.config(), error};
    if (status == LintOptionsReader::Status::NotLintOption) return {reader.config(), "not mine: " + args[index]};
    // An option with a separate value takes two arguments: with `-l` at index 2 and `critical` at
    // 3, the index moves to 4 and the loop ends.
    index += consumed;
  }
  return {reader.config(), ""};
}

TEST(LintOptions, SwitchesFillTheirItems) {
  EXPECT_EQ(readLintOptions({}).config, LintConfig{});

  LintConfig latches;
  latches.latchCheck = LintItem{true, std::nullopt};
  EXPECT_EQ(readLintOptions({"--enable-latches"}).config, latches);

  LintConfig pair;
  pair.portNotRead = LintItem{false, std::nullopt};
  pair.variableNotWritten = LintItem{true, std::nullopt};
  pair.threshold = SeverityLevel::SeverityCritical;
  EXPECT_EQ(readLintOptions({"--disable-port-not-read", "--enable-variable-not-written", "-l", "critical"}).config,
            pair);
  // The same settings in another order, with the level joined by `=`, must give an equal
  // configuration.
  EXPECT_EQ(readLintOptions({"--level=critical", "--enable-variable-not-written", "--disable-port-not-read"}).config,
            pair);

  LintConfig primary;
  primary.noPrimaryUnit = LintItem{true, std::nullopt};
  EXPECT_EQ(readLintOptions({"--enable-no-pimary-unit"}).config, primary);
  EXPECT_EQ(readLintOptions({"--enable-no-primary-unit"}).error, "not mine: --enable-no-primary-unit");
}

TEST(LintOptions, EveryItemHasOnePairInUsageOrder) {
  const auto& switches = lintSwitches();
  // Twenty items with two switches each, disable before enable: item k sits at 2k and 2k+1, so
  // index 17 is the enable switch of item 8.
  ASSERT_EQ(switches.size(), 40u);
  EXPECT_EQ(switches[0].longName, "disable-declared-not-assigned");
  EXPECT_EQ(switches[1].longName, "enable-declared-not-assigned");
  EXPECT_EQ(switches[12].longName, "disable-port-not-read");
  EXPECT_EQ(switches[17].longName, "enable-latches");
  EXPECT_EQ(switches[39].longName, "enable-int-no-range");
  for (const auto& lintSwitch : switches) EXPECT_NE(lintSwitch.field, nullptr) << lintSwitch.longName;
}

TEST(LintOptions, Rejections) {
  // An item can be set only once, whether the second switch contradicts the first or repeats it,
  // and the message names the second.
  EXPECT_EQ(readLintOptions({"--enable-latches", "--disable-latches"}).error, "Invalid option `--disable-latches'");
  EXPECT_EQ(readLintOptions({"--enable-latches", "--enable-latches"}).error, "Invalid option `--enable-latches'");
  EXPECT_EQ(readLintOptions({"--level", "Error"}).error, "option --level: Could not parse severity level threshold");
  EXPECT_EQ(readLintOptions({"-l", "warn"}).error, "option -l: Could not parse severity level threshold");
  EXPECT_EQ(readLintOptions({"-l", " error"}).error, "option -l: Could not parse severity level threshold");
  EXPECT_EQ(readLintOptions({"--level", ""}).error, "option --level: Could not parse severity level threshold");
  EXPECT_EQ(readLintOptions({"--level"}).error, "option --level: missing argument");
  EXPECT_EQ(readLintOptions({"-l", "info", "-l", "error"}).error, "Invalid option `-l'");
}

TEST(LintOptions, ThresholdWords) {
  // Threshold words are lower case and differ from the JSON names: `error` here, `SeverityError`
  // there.
  EXPECT_EQ(std::get<SeverityLevel>(parseSeverityThreshold("error")), SeverityLevel::SeverityError);
  EXPECT_EQ(std::get<SeverityLevel>(parseSeverityThreshold("info")), SeverityLevel::SeverityInfo);
  EXPECT_EQ(std::get<SeverityLevel>(parseSeverityThreshold("warning")), SeverityLevel::SeverityWarning);
  EXPECT_EQ(std::get<std::string>(parseSeverityThreshold("ERROR")), "Could not parse severity level threshold");
  EXPECT_EQ(readLintOptions({"-lerror"}).config.threshold, SeverityLevel::SeverityError);
}

}  // namespace
}  // namespace corvane::services
