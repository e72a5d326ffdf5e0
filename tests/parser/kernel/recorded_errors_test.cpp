#include "parser/kernel/recorded_errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::parser {
namespace {

Err errorAt(uint32_t line, uint32_t col, std::string_view message) {
  Err e;
  e.at = State{line * 100 + col, line, col};
  e.isMessage = true;
  e.messages = uint64_t{1} << internMessage(message);
  return e;
}

// "line:col message" of each reported error, newest first.
std::vector<std::string> reported(RecordedErrors& errors, UnreportedErrors& unreported) {
  std::vector<std::string> out;
  for (const ParseError& e : errors.report("", unreported))
    out.push_back(std::to_string(e.line) + ":" + std::to_string(e.col) + " " + e.messages.at(0));
  return out;
}

TEST(RecordedErrors, EveryErrorOfALineIsReportedButOneTheParserWentBackOver) {
  using V = std::vector<std::string>;
  struct Case {
    std::vector<Err> oldestFirst;
    V newestFirst;
  } cases[] = {
      // Two errors on line 7, the newer farther on: both.
      {{errorAt(7, 3, "earlier"), errorAt(7, 20, "later")}, V{"7:20 later", "7:3 earlier"}},
      // The newer at or before the older: the older is the same fault met again.
      {{errorAt(7, 20, "inner"), errorAt(7, 3, "outer")}, V{"7:3 outer"}},
      {{errorAt(7, 3, "inner"), errorAt(7, 3, "outer")}, V{"7:3 outer"}},
      // Recorded on lines 5, 9 and 5: each of them.
      {{errorAt(5, 1, "first"), errorAt(9, 1, "nine"), errorAt(5, 8, "second")}, V{"5:8 second", "9:1 nine", "5:1 first"}},
      {{errorAt(5, 8, "first"), errorAt(9, 1, "nine"), errorAt(5, 1, "second")}, V{"5:1 second", "9:1 nine"}},
      {{}, V{}},
  };
  for (const Case& c : cases) {
    RecordedErrors errors;
    for (const Err& e : c.oldestFirst) errors.add(e);
    UnreportedErrors unreported;
    EXPECT_EQ(reported(errors, unreported), c.newestFirst);
    EXPECT_EQ(unreported.count, 0u);
  }
}

// Errors that move on along one line are each reported up to the bound; past it those beyond the
// farthest kept place are counted.
TEST(RecordedErrors, ErrorsAlongOneLineAreReportedUpToTheBound) {
  RecordedErrors errors;
  for (uint32_t col = 1; col <= 3 * kMaxReportedErrors; ++col) errors.add(errorAt(1, col, "e"));
  UnreportedErrors unreported;
  EXPECT_EQ(errors.report("", unreported).size(), kMaxReportedErrors);
  EXPECT_EQ(unreported.count, 2 * kMaxReportedErrors);
  EXPECT_EQ(unreported.col, kMaxReportedErrors + 1);
}

// A flood keeps a bounded list and reports as many errors as are reported at most, the first
// met; the others past the farthest kept place are counted, and the first of them is named. The
// errors of a line come here from its end back to its start, so that one of each line stays.
TEST(RecordedErrors, AFloodKeepsTheFirstLinesAndCountsTheRest) {
  struct Case {
    const char* name;
    uint32_t errors;
    uint32_t lineEvery;  // a new line every `lineEvery` errors
    std::size_t reported;
    uint64_t unreported;
  } cases[] = {
      {"one per line, up to the bound", kMaxReportedErrors, 1, kMaxReportedErrors, 0},
      {"one past the bound", kMaxReportedErrors + 1, 1, kMaxReportedErrors, 1},
      {"a long flood", 100000, 1, kMaxReportedErrors, 100000 - kMaxReportedErrors},
      {"every error on one line", 100000, 100000, 1, 0},
      {"three per line, under the bound", 3 * 900, 3, 900, 0},
      {"three per line, past it", 30000, 3, kMaxReportedErrors, 10000 - kMaxReportedErrors},
  };
  for (const Case& c : cases) {
    RecordedErrors errors;
    std::size_t mostKept = 0;
    for (uint32_t i = 0; i < c.errors; ++i) {
      errors.add(errorAt(1 + i / c.lineEvery, c.lineEvery - i % c.lineEvery, "e"));
      mostKept = std::max(mostKept, errors.size());
    }
    EXPECT_LE(mostKept, 4 * kMaxReportedErrors) << c.name;
    UnreportedErrors unreported;
    std::vector<ParseError> newestFirst = errors.report("", unreported);
    ASSERT_EQ(newestFirst.size(), c.reported) << c.name;
    EXPECT_EQ(newestFirst.back().line, 1u) << c.name;
    EXPECT_EQ(newestFirst.front().line, c.reported) << c.name;
    EXPECT_EQ(unreported.count, c.unreported) << c.name;
    if (c.unreported > 0) {
      EXPECT_EQ(unreported.line, kMaxReportedErrors + 1) << c.name;
      EXPECT_EQ(unreported.col, 1u) << c.name;  // the newest error of its line
    }
  }
}

TEST(RecordedErrors, TheFarthestOffsetCountsErrorsNotKept) {
  RecordedErrors errors;
  EXPECT_FALSE(errors.anyAtOrBeyond(0));
  for (uint32_t line = 1; line <= 5 * kMaxReportedErrors; ++line) errors.add(errorAt(line, 1, "e"));
  EXPECT_TRUE(errors.anyAtOrBeyond(5 * kMaxReportedErrors * 100));
  EXPECT_FALSE(errors.anyAtOrBeyond(5 * kMaxReportedErrors * 100 + 2));
}

}  // namespace
}  // namespace corvane::parser
