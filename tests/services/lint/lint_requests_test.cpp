#include "services/lint/lint_requests.h"

#include <gtest/gtest.h>

#include "app/control_character_runs.h"

namespace {

using namespace corvane::services;
using corvane::services::ParseCache;
using corvane::services::SeverityLevel;

const std::string kRecoveredAndFatal =
    "entity a is\nend a;\narchitecture r of a is\nbegin\n  s <= ;\n  t <= ;\nend r;\nentity";

std::vector<int64_t> linesOf(const std::vector<Lint>& findings) {
  std::vector<int64_t> lines;
  for (const Lint& finding : findings) lines.push_back(finding.line);
  return lines;
}

TEST(LintRequests, RecoveredErrorsInTheOrderMetThenTheFatalOne) {
  ParseCache cache{corvane::services::SourceKeys(".")};
  std::vector<Lint> findings = lintFileContents(false, cache, kRecoveredAndFatal, "./x/../a.vhd");
  EXPECT_EQ(linesOf(findings), (std::vector<int64_t>{5, 6, 8}));
  for (const Lint& finding : findings) {
    EXPECT_EQ(finding.file, "./x/../a.vhd");  // as given, never normalised
    EXPECT_EQ(finding.severity, SeverityLevel::SeverityError);
    EXPECT_EQ(finding.message.find('\n'), std::string::npos);
  }
  EXPECT_EQ(findings.back().message, "unexpected end of input expecting '\\', '_', or letter");
  std::vector<Lint> fancy = lintFileContents(true, cache, kRecoveredAndFatal, "a.vhd");
  EXPECT_EQ(fancy[0].message.rfind("a.vhd:5:8:\n  |\n5 |   s <= ;\n  |        ^\n", 0), 0u) << fancy[0].message;
}

// A text with an error on every line: "1;" lines in a package, each an error, and the package
// never ends, an error at the end of the text. Past the number reported, one finding at the first
// error not shown tells how many there are; the fatal error counts as one of them.
TEST(LintRequests, AFloodOfErrorsEndsWithTheCountOfThoseNotShown) {
  struct Case {
    int lines;
    std::size_t findings;
    Lint last;
  } cases[] = {
      {999, 1000, Lint{"a.vhd", 1001, 1, "unexpected end of input expecting \"alias\", \"attribute\", \"component\", "
                       "\"constant\", \"disconnect\", \"end\", \"file\", \"function\", \"impure\", \"package\", \"procedure\", \"pure\", \"shared\", "
                       "\"signal\", \"subtype\", \"type\", or \"use\"", SeverityLevel::SeverityError}},
      {1000, 1001, Lint{"a.vhd", 1002, 1, "1 more error not shown", SeverityLevel::SeverityError}},
      {1500, 1001, Lint{"a.vhd", 1002, 1, "501 more errors not shown", SeverityLevel::SeverityError}},
  };
  ParseCache cache{corvane::services::SourceKeys(".")};
  for (const Case& c : cases) {
    std::string text = "package p is\n";
    for (int i = 0; i < c.lines; ++i) text += "1;\n";
    for (bool fancy : {false, true}) {
      std::vector<Lint> findings = lintFileContents(fancy, cache, text, "a.vhd");
      ASSERT_EQ(findings.size(), c.findings) << c.lines;
      EXPECT_EQ(findings[998].line, 1000) << c.lines;
      if (!fancy || c.findings == 1001) EXPECT_EQ(findings.back(), c.last) << c.lines;
    }
  }
}

TEST(LintRequests, TheCacheHoldsOneEntryPerFileAndText) {
  ParseCache cache{corvane::services::SourceKeys(".")};
  EXPECT_TRUE(lintFileContents(false, cache, "entity a is end a;", "a.vhd").empty());
  EXPECT_EQ(lintFileContents(false, cache, "entity a is end a;", "a.vhd"), std::vector<Lint>{});
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(lintFileContents(false, cache, "entity", "a.vhd").size(), 1u);
  EXPECT_EQ(lintFileContents(false, cache, "entity", "b.vhd").size(), 1u);
  EXPECT_EQ(cache.size(), 3u);
}

// The server's lint answers name the characters that would garble an editor's message line.
TEST(LintRequests, ControlCharactersInAnUnexpectedRunAreNamed) {
  ParseCache cache{corvane::services::SourceKeys(".")};
  for (const auto& run : corvane::testing::controlCharacterRuns()) {
    std::vector<Lint> findings = lintFileContents(false, cache, run.text, "a.vhd");
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].message, run.message);
  }
}

}  // namespace
