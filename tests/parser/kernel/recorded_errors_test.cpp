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

TEST(RecordedErrors, TheNewestErrorOfEachLineIsReported) {
  using V = std::vector<std::string>;
  struct Case {
    std::vector<Err> oldestFirst;
    V newestFirst;
  } cases[] = {
      // The later of two errors on line 7 survives, whatever its column.
      {{errorAt(7, 3, "earlier"), errorAt(7, 20, "later")}, V{"7:20 later"}},
      // Recorded on lines 5, 9 and 5: the second error on line 5, then the one on line 9.
      {{errorAt(5, 1, "first"), errorAt(9, 1, "nine"), errorAt(5, 8, "second")}, V{"5:8 second", "9:1 nine"}},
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

// A flood keeps a bounded list and reports as many errors as are reported at most, the first
// lines met; the others are counted by line, and the first of them is named.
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
      errors.add(errorAt(1 + i / c.lineEvery, 1 + i % c.lineEvery, "e"));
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
      EXPECT_EQ(unreported.col, c.lineEvery) << c.name;  // the newest error of its line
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
