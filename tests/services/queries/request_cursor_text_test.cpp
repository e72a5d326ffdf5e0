#include "services/queries/request_cursor_text.h"

#include <gtest/gtest.h>

namespace corvane::services {
namespace {

TEST(RequestText, ARequestCountsCodePointsIntoItsLine) {
  RequestLocation request{"a.vhd", "x <= y;\n\xC3\xA9 <= z; -- \xC3\xA9t\xC3\xA9\n", 1, 10};
  EXPECT_EQ(cursorTextOf(request), CursorText::Comment);
  request.column = 2;
  EXPECT_EQ(cursorTextOf(request), CursorText::Code);
  request.line = 5;  // no such line
  EXPECT_EQ(cursorTextOf(request), CursorText::Code);
}

}  // namespace
}  // namespace corvane::services
