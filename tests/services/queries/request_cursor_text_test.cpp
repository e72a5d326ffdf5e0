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

TEST(RequestText, ItsBlockCommentsAreFoundOnceForEveryCopy) {
  const RequestText text("/* a\n b */ x;\n/* c */\n");
  const RequestText copy = text;
  const BlockComments& found = keptBlockComments(text);
  EXPECT_EQ(&keptBlockComments(copy), &found);
  EXPECT_EQ(found.spans.size(), 2u);
  EXPECT_NE(&keptBlockComments(RequestText(text.str())), &found);  // another text of the same words
}

}  // namespace
}  // namespace corvane::services
