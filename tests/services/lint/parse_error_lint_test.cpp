/*
 * Checks how parse errors become Lint findings, first from ParseError values built by hand and
 * then from whole VHDL texts. The ParseErrorLint tests call parseErrorToLint directly and compare
 * the exact message, either on one line or framed with the source line. The LintRequests tests go
 * through cachedFindings, which parses by way of a ParseCache and hands the result to
 * reportedFindings, so they also cover the order of the findings, the limit on their number and
 * the entries the cache keeps.
 */
#include <gtest/gtest.h>

#include "app/control_character_runs.h"
#include "services/cache/parse_cache.h"
#include "services/lint/parse_error_lint.h"

namespace {

using namespace corvane::services;
using corvane::parser::ErrorItem;
using corvane::parser::ItemKind;
using corvane::parser::ParseError;
using corvane::services::SeverityLevel;

// The two expected items differ in kind, which shows in the message: the token ';' is quoted, the
// label identifier is bare.
ParseError endOfInputError(uint32_t line, uint32_t col) {
  ParseError error;
  error.line = line;
  error.col = col;
  error.unexpected = ErrorItem{ItemKind::EndOfInput, ""};
  error.expected = {ErrorItem{ItemKind::Token, ";"}, ErrorItem{ItemKind::Label, "identifier"}};
  return error;
}

TEST(ParseErrorLint, OneLineFormKeepsThePositionAndEndsInASpace) {
  // With false the position goes into line and column alone, and the unexpected and expected parts
  // share one line.
  Lint lint = parseErrorToLint(false, "entity e is\n", "src/a.vhd", endOfInputError(2, 1));
  EXPECT_EQ(lint, (Lint{"src/a.vhd", 2, 1, "unexpected end of input expecting ';' or identifier",
                        SeverityLevel::SeverityError}));
}

TEST(ParseErrorLint, MultiLineFormFramesTheSourceLineWithACaret) {
  Lint lint = parseErrorToLint(true, "entity e is\n  port (a : in bit\nend;\n", "a.vhd", endOfInputError(2, 19));
  EXPECT_EQ(lint.line, 2);
  EXPECT_EQ(lint.column, 19);
  EXPECT_EQ(lint.message,
            "a.vhd:2:19:\n"
            "  |\n"
            "2 |   port (a : in bit\n"
            "  |                   ^\n"
            "unexpected end of input\n"
            "expecting ';' or identifier\n");
}

TEST(ParseErrorLint, ExcerptEdgeCases) {
  struct Case {
    const char* name;
    std::string contents;
    std::string file;
    uint32_t line, col;
    std::string expected;
  };
  std::string hundredLines(99, '\n');
  // The tab fills columns 1 to 8, so the x after it is at column 9. A lone CR ends a line, while
  // the CR of a CRLF stays in the excerpt.
  const Case cases[] = {
      {"empty line", "a\n\nb", "f", 2, 1, "f:2:1:\n  |\n2 | <empty line>\n  | ^\n"},
      {"line past the end", "a\n", "f", 2, 1, "f:2:1:\n  |\n2 | <empty line>\n  | ^\n"},
      {"wide line number", hundredLines + "xy", "f", 100, 2, "f:100:2:\n    |\n100 | xy\n    |  ^\n"},
      {"tab is eight spaces, CR kept", "\tx\r\n", "f", 1, 9, "f:1:9:\n  |\n1 |         x\r\n  |         ^\n"},
      {"no file name", "x", "", 1, 1, "1:1:\n  |\n1 | x\n  | ^\n"},
      {"classic line ends", "a\rbc\rd", "f", 2, 2, "f:2:2:\n  |\n2 | bc\n  |  ^\n"},
  };
  for (const Case& c : cases) {
    ParseError error;
    error.line = c.line;
    error.col = c.col;
    // The error holds no items and no messages, so the excerpt is followed by the fallback text.
    EXPECT_EQ(parseErrorToLint(true, c.contents, c.file, error).message, c.expected + "unknown parse error\n") << c.name;
  }
}

TEST(ParseErrorLint, MessageErrorsOnOneLine) {
  ParseError error;
  error.isMessage = true;
  // The printed order differs from the stored one: "first" comes out ahead, with one space between
  // the two.
  error.messages = {"second", "first"};
  EXPECT_EQ(parseErrorToLint(false, "", "f", error).message, "first second");
}

}  // namespace

namespace {

using namespace corvane::services;
using corvane::services::ParseCache;
using corvane::services::SeverityLevel;

const std::string kRecoveredAndFatal =
    "entity a is\nend a;\narchitecture r of a is\nbegin\n  s <= ;\n  t <= ;\nend r;\nentity";

// A text's findings as the language server publishes them: its parse through the cache.
std::vector<Lint> cachedFindings(bool fancy, ParseCache& cache, const std::string& text, const std::string& path) {
  // The path serves twice: to find the parse in the cache and, unchanged, as the file named in the
  // findings.
  return reportedFindings(fancy, *parseCached(cache, path, text), path);
}

std::vector<int64_t> linesOf(const std::vector<Lint>& findings) {
  std::vector<int64_t> lines;
  for (const Lint& finding : findings) lines.push_back(finding.line);
  return lines;
}

TEST(LintRequests, RecoveredErrorsInTheOrderMetThenTheFatalOne) {
  ParseCache cache{corvane::services::SourceKeys(".")};
  std::vector<Lint> findings = cachedFindings(false, cache, kRecoveredAndFatal, "./x/../a.vhd");
  EXPECT_EQ(linesOf(findings), (std::vector<int64_t>{5, 6, 8}));
  for (const Lint& finding : findings) {
    EXPECT_EQ(finding.file, "./x/../a.vhd");  // as given, never normalised
    EXPECT_EQ(finding.severity, SeverityLevel::SeverityError);
    EXPECT_EQ(finding.message.find('\n'), std::string::npos);
  }
  EXPECT_EQ(findings.back().message, "unexpected end of input expecting '\\', '_', or letter");
  std::vector<Lint> fancy = cachedFindings(true, cache, kRecoveredAndFatal, "a.vhd");
  // rfind from position 0 tests for a prefix, so the wording after the excerpt is left open.
  // Column 8 is the ';' that stands where a value was due.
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
      std::vector<Lint> findings = cachedFindings(fancy, cache, text, "a.vhd");
      ASSERT_EQ(findings.size(), c.findings) << c.lines;
      EXPECT_EQ(findings[998].line, 1000) << c.lines;
      // In the fancy form a real error carries an excerpt and would differ from c.last; the count
      // of errors not shown reads the same in both forms.
      if (!fancy || c.findings == 1001) { EXPECT_EQ(findings.back(), c.last) << c.lines; }
    }
  }
}

TEST(LintRequests, TheCacheHoldsOneEntryPerFileAndText) {
  ParseCache cache{corvane::services::SourceKeys(".")};
  EXPECT_TRUE(cachedFindings(false, cache, "entity a is end a;", "a.vhd").empty());
  EXPECT_EQ(cachedFindings(false, cache, "entity a is end a;", "a.vhd"), std::vector<Lint>{});
  // The second call with the same path and text added no entry.
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cachedFindings(false, cache, "entity", "a.vhd").size(), 1u);
  EXPECT_EQ(cachedFindings(false, cache, "entity", "b.vhd").size(), 1u);
  // A new text for a.vhd is kept beside the old one, and the same text under b.vhd gets an entry
  // of its own.
  EXPECT_EQ(cache.size(), 3u);
}

// The server's lint answers name the characters that would garble an editor's message line.
TEST(LintRequests, ControlCharactersInAnUnexpectedRunAreNamed) {
  ParseCache cache{corvane::services::SourceKeys(".")};
  for (const auto& run : corvane::testing::controlCharacterRuns()) {
    std::vector<Lint> findings = cachedFindings(false, cache, run.text, "a.vhd");
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].message, run.message);
  }
}

}  // namespace
