#include "services/denotation/site/cursor_site.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::services {
namespace {

// A site read from the offset that the request's column was turned into once is the site read from
// the column: in a word, between words, after a tab, past a multi-byte character, on an
// attribute, past the line's end and before its start (where no offset is kept).
TEST(CursorSite, TheOffsetFoundOnceGivesTheSiteTheColumnGives) {
  const std::string text = "architecture a of e is\n\tsignal s\xc3\xa9 : bit;\nbegin\n  x <= y'event and work.p.q;\n";
  struct Case {
    int64_t line;
    int64_t column;
    bool offsetKept;
  };
  const std::vector<Case> cases = {{0, 14, true}, {0, 12, true}, {1, 3, true}, {1, 10, true}, {1, 11, true},
                                   {3, 10, true}, {3, 24, true}, {3, 40, false}, {0, -3, false}};
  for (const Case& c : cases) {
    const RequestLocation asked{"a.vhd", RequestText(text), c.line, c.column};
    const RequestLocation found = withCursorOffset(asked);
    EXPECT_EQ(found.offset.has_value(), c.offsetKept) << c.line << ":" << c.column;
    const auto fromColumn = cursorSiteAt(asked, nullptr);
    const auto fromOffset = cursorSiteAt(found, nullptr);
    ASSERT_TRUE(fromColumn && fromOffset);
    EXPECT_EQ(fromOffset->textOffset, fromColumn->textOffset) << c.line << ":" << c.column;
    EXPECT_EQ(fromOffset->wordStart, fromColumn->wordStart) << c.line << ":" << c.column;
    EXPECT_EQ(fromOffset->word, fromColumn->word) << c.line << ":" << c.column;
    EXPECT_EQ(fromOffset->parts.qualifiers, fromColumn->parts.qualifiers) << c.line << ":" << c.column;
    EXPECT_EQ(fromOffset->attribute, fromColumn->attribute) << c.line << ":" << c.column;
  }
  // Past the line's end the site stands at its end, where the tree is asked.
  EXPECT_EQ(cursorSiteAt(RequestLocation{"a.vhd", RequestText(text), 2, 8}, nullptr)->textOffset, text.find("begin") + 5);
  // A line the text does not have has no site.
  EXPECT_FALSE(cursorSiteAt(RequestLocation{"a.vhd", RequestText(text), 9, 0}, nullptr));
}

}  // namespace
}  // namespace corvane::services
