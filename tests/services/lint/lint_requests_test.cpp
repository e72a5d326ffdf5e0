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
  EXPECT_EQ(findings.back().message, "unexpected end of input expecting '\\', '_', or letter ");
  std::vector<Lint> fancy = lintFileContents(true, cache, kRecoveredAndFatal, "a.vhd");
  EXPECT_EQ(fancy[0].message.rfind("a.vhd:5:8:\n  |\n5 |   s <= ;\n  |        ^\n", 0), 0u) << fancy[0].message;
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
