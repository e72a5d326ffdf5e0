#include "services/queries/request_cursor_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "parser/design_file.h"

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

// A site read in the tree of a parse of the request's own text tells from the tree where to read
// from, and tells what the text's block comments tell; one of another copy of the text reads them.
TEST(RequestText, ASiteInTheTreeOfItsOwnTextTellsAsItsBlockCommentsDo) {
  const auto parse = parser::runDesignFileParser(
      "p.vhd", "package p is\n  /* the width,\n     width */ constant width : integer := 8;\n"
               "  constant s : string := \"/* width\"; /* c */ constant t : integer := width;\nend package;\n");
  ASSERT_TRUE(parse->succeeded());
  const std::shared_ptr<const std::string>& text = parse->text;
  const RequestText ofParse(text, std::shared_ptr<const text::LineIndex>(parse, &parse->lines()));
  const RequestText copy(*text);
  for (std::size_t offset = 0; offset < text->size(); ++offset) {
    const auto line = static_cast<int64_t>(std::count(text->begin(), text->begin() + offset, '\n'));
    const RequestLocation asked{"p.vhd", ofParse, line, 0, offset};
    const RequestLocation askedCopy{"p.vhd", copy, line, 0, offset};
    const auto site = cursorSiteAt(asked, parse.get());
    const auto siteOfCopy = cursorSiteAt(askedCopy, parse.get());
    ASSERT_TRUE(site && siteOfCopy) << offset;
    EXPECT_TRUE(site->codeFrom.has_value()) << offset;
    EXPECT_FALSE(siteOfCopy->codeFrom.has_value()) << offset;
    EXPECT_EQ(cursorTextOf(*site), cursorTextOf(asked)) << offset;
    EXPECT_EQ(cursorTextOf(*siteOfCopy), cursorTextOf(asked)) << offset;
  }
}

}  // namespace
}  // namespace corvane::services
