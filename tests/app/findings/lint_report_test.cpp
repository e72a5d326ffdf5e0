/*
 * Checks the two ways a finding is printed: renderLintReport's compact line, with fields parted by
 * colons and a severity letter, and prettyLintReport's full line, with the position in brackets
 * and colour if the second argument asks for it. The expected texts are compared whole, so a
 * changed separator or escape code fails here.
 */
#include "app/findings/lint_report.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace corvane::app;
using corvane::services::Lint;
using corvane::services::SeverityLevel;

TEST(LintReport, CompactLineCarriesTheSeverityLetter) {
  struct Case {
    SeverityLevel severity;
    std::string line;
  };
  // Only SeverityError gives "e"; the other three, SeverityCritical among them, share "w".
  for (const Case& c : std::vector<Case>{{SeverityLevel::SeverityError, "src/top.vhd:12:5:e:unexpected end of input"},
                                         {SeverityLevel::SeverityCritical, "src/top.vhd:12:5:w:unexpected end of input"},
                                         {SeverityLevel::SeverityWarning, "src/top.vhd:12:5:w:unexpected end of input"},
                                         {SeverityLevel::SeverityInfo, "src/top.vhd:12:5:w:unexpected end of input"}})
    EXPECT_EQ(renderLintReport(Lint{"src/top.vhd", 12, 5, "unexpected end of input", c.severity}), c.line);
}

TEST(LintReport, CompactLineCopiesEveryPieceUnchanged) {
  const std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(renderLintReport(Lint{"", 0, -3, "", SeverityLevel::SeverityError}), ":0:-3:e:");
  // Colons and line breaks in the name or message are not escaped, and the lowest 64-bit line
  // number keeps its sign and all its digits.
  EXPECT_EQ(renderLintReport(Lint{"a:b.vhd", lowest, 1, "x: y\nz \xf0\x9f\x98\x80", SeverityLevel::SeverityError}),
            "a:b.vhd:-9223372036854775808:1:e:x: y\nz \xf0\x9f\x98\x80");
  // The three bytes encode a surrogate, which UTF-8 does not allow, so each one is replaced by its
  // own U+FFFD.
  EXPECT_EQ(renderLintReport(Lint{"bad\xed\xa0\x80.vhd", 1, 1, "m", SeverityLevel::SeverityError}),
            "bad\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd.vhd:1:1:e:m");
}

TEST(LintReport, FullLineHasTheMessageInBrightRed) {
  // The severity has no part in the full line: this SeverityInfo finding is as red as the errors
  // below.
  EXPECT_EQ(prettyLintReport(Lint{"src/top.vhd", 12, 7, "unexpected end", SeverityLevel::SeverityInfo}, true),
            "src/top.vhd (12, 7): \x1b[91munexpected end\x1b[0m");
  EXPECT_EQ(prettyLintReport(Lint{"", -1, 0, "", SeverityLevel::SeverityError}, true), " (-1, 0): \x1b[91m\x1b[0m");
  std::string longMessage(200, 'x');
  EXPECT_EQ(prettyLintReport(Lint{"a.vhd", 1, 2, longMessage, SeverityLevel::SeverityError}, true),
            "a.vhd (1, 2): \x1b[91m" + longMessage + "\x1b[0m");
}

TEST(LintReport, FullLineWithoutColourIsTheSameText) {
  EXPECT_EQ(prettyLintReport(Lint{"src/top.vhd", 12, 7, "unexpected end", SeverityLevel::SeverityError}, false),
            "src/top.vhd (12, 7): unexpected end");
}

}  // namespace
