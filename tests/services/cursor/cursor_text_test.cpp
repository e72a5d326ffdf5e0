#include "services/cursor/cursor_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    EXPECT_EQ(cursorTextAt(text, at), c.expected) << c.marked;
  }
}

}  // namespace
}  // namespace corvane::services
