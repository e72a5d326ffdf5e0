#include "services/cursor/cursor_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "services/cursor/text_pieces.h"

namespace corvane::services {
namespace {

// Each text marks the place asked about with "|", which is taken out before asking.
TEST(CursorText, TheTextAloneTellsCommentsStringsAndBlanks) {
  struct Case {
    std::string marked;
    CursorText expected;
  };
  const std::vector<Case> cases = {
      {"x <= y; -- a |comment", CursorText::Comment},
      {"x <= y; --|", CursorText::Comment},             // the line's end after a comment
      {"x <= y; -- c\nz|;", CursorText::Code},          // the next line
      {"x <= '\"'; |y", CursorText::Code},              // a quote in a character literal opens nothing
      {"x <= '-'; y|", CursorText::Code},
      {"x <= \"a\"\"-- b|\";", CursorText::String},     // a doubled quote stays in the string
      {"x <= \"a\"|;", CursorText::Code},               // just after the closing quote
      {"x <= \"open|\ny", CursorText::String},          // unterminated: to the line's end
      {"x <= \"open\ny|", CursorText::Code},
      {"\\a--b\\ <= |c;", CursorText::Code},            // "--" in an extended identifier
      {"x <= b|\"0101\";", CursorText::String},         // a bit-string literal's base
      {"q <= t'(\"--\"); |r", CursorText::Code},         // a tick after a name is no character literal
      {"/* a\n b\n |c */ d", CursorText::Comment},
      {"/* a */ |d", CursorText::Code},
      {"/* never closed\n|", CursorText::Comment},
      {"-- /* no block\nx|", CursorText::Code},
      {"x <= \"/*\";\ny|", CursorText::Code},           // in a string, "/*" opens nothing
      {"/* a */ /* b\n c */ d <= \"e|\";", CursorText::String},  // after two comments, on the line one ends
      {"/* a\n */ -- b|", CursorText::Comment},
      {"/* a\n*/|", CursorText::Code},                   // just after the "*/"
      {"/* a\n */ q <= t'(\"/*\"); |r", CursorText::Code},
      {"x;\r/* a\r b|\r */", CursorText::Comment},     // lines that end with a carriage return
      {"x <= \"open\r|\ny", CursorText::String},       // a carriage return before a line feed is of its line
      {"x <= '\n'\"|", CursorText::String},              // a line end is no character literal
      {"a;\n|\nb", CursorText::Blank},
      {"a; |", CursorText::Blank},
      {"a|;", CursorText::Code},
      {"abc| d", CursorText::Code},                     // just after a word
      {"|", CursorText::Blank},
  };
  for (const Case& c : cases) {
    std::string text = c.marked;
    const std::size_t at = text.find('|');
    text.erase(at, 1);
    EXPECT_EQ(cursorTextAt(text, at, blockCommentsOf(text)), c.expected) << c.marked;
  }
}

// What a reading of the pieces from the text's start says about `offset`.
CursorText readFromTheStart(std::string_view t, std::size_t offset) {
  std::optional<CursorText> found;
  forEachTextPiece(t, 0, [&](TextPiece piece, std::size_t begin, std::size_t end, bool toLineEnd) {
    if (begin > offset) return false;
    if ((piece == TextPiece::Comment || piece == TextPiece::String) && (offset < end || (toLineEnd && offset == end)))
      found = piece == TextPiece::Comment ? CursorText::Comment : CursorText::String;
    return !found;
  });
  if (found) return *found;
  const auto blank = [&](std::size_t at) { return at >= t.size() || std::isspace(static_cast<unsigned char>(t[at])); };
  return blank(offset) && (offset == 0 || blank(offset - 1)) ? CursorText::Blank : CursorText::Code;
}

TEST(CursorText, EveryPlaceAnswersAsAReadingFromTheStart) {
  std::mt19937 random(7);
  const std::string bytes = "//**--\"'\\a \n\r()x#1:_";
  for (int n = 0; n < 20000; ++n) {
    std::string text(random() % 40, ' ');
    for (char& c : text) c = bytes[random() % bytes.size()];
    const BlockComments comments = blockCommentsOf(text);
    for (std::size_t at = 0; at <= text.size(); ++at)
      ASSERT_EQ(cursorTextAt(text, at, comments), readFromTheStart(text, at)) << testing::PrintToString(text) << " " << at;
  }
}

TEST(CursorText, OnlyTheCursorsLineIsReadWhateverComesBefore) {
  // A block comment at the top, and one that ends on the cursor's line.
  std::string text = "/* header\n */\n";
  for (int i = 0; i < 20000; ++i) text += "x <= y; -- /* no block\n";
  text += "/* a\n b */ z <= \"a\";  w";
  const BlockComments comments = blockCommentsOf(text);
  ASSERT_EQ(comments.spans.size(), 2u);
  struct Case {
    std::size_t offset;
    CursorText expected;
    std::size_t read;
  };
  const std::size_t last = text.size() - 1;  // at "w"
  // Read from the end of the comment on the cursor's line, or from the line's start.
  for (const Case& c : {Case{last, CursorText::Code, 12}, Case{last - 1, CursorText::Blank, 11},
                        Case{last - 5, CursorText::String, 7}, Case{text.rfind("b */"), CursorText::Comment, 0},
                        Case{text.rfind("-- /*") + 3, CursorText::Comment, 11}}) {
    std::size_t read = 0;
    EXPECT_EQ(cursorTextAt(text, c.offset, comments, &read), c.expected) << c.offset;
    EXPECT_EQ(read, c.read) << c.offset;
  }
}

}  // namespace
}  // namespace corvane::services
