#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/parse_result.h"

namespace corvane::parser {
namespace {

ParseError errorAt(uint32_t line, uint32_t col, std::string message) {
  ParseError e;
  e.line = line;
  e.col = col;
  e.isMessage = true;
  e.messages = {std::move(message)};
  return e;
}

TEST(ParseResult, RecoveredErrorsKeepTheNewestOfEachLine) {
  // Newest first: the later of two errors on line 7 survives, whatever its column.
  std::vector<ParseError> kept = thinRecoveredErrors({errorAt(7, 20, "later"), errorAt(7, 3, "earlier")});
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].messages[0], "later");

  // Recorded on lines 5, 9 and 5: the second error on line 5, then the one on line 9.
  kept = thinRecoveredErrors({errorAt(5, 8, "second"), errorAt(9, 1, "nine"), errorAt(5, 1, "first")});
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].messages[0], "second");
  EXPECT_EQ(kept[1].messages[0], "nine");
  EXPECT_TRUE(thinRecoveredErrors({}).empty());
}

}  // namespace
}  // namespace corvane::parser
