#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/cursor/cursor_words.h"

namespace corvane::services {
namespace {

TEST(CursorWords, IdentifierAtJoinsTheCharactersOnBothSidesOfTheCursor) {
  struct Case {
    std::string line;
    int64_t column;
    std::string word;
  };
  const std::vector<Case> cases = {
      {"signal clk : std_logic;", 15, "std_logic"}, {"signal clk : std_logic;", 13, "std_logic"},
      {"signal clk : std_logic;", 22, "std_logic"}, {"signal clk : std_logic;", 10, "clk"},
      {"signal clk : std_logic;", 7, "clk"},         {"signal clk : std_logic;", 0, "signal"},
      {"signal clk : std_logic;", -5, "signal"},     {"signal clk : std_logic;", 23, ""},
      {"signal clk : std_logic;", 500, ""},          {"a := b;", 3, ""},
      {"work.pkg", 4, "work"},                       {"work.pkg", 5, "pkg"},
      {"x1_y2", 0, "x1_y2"},                         {"x1_y2", 5, "x1_y2"},
      {"12 ns", 1, "12"},                            {"", 0, ""},
      {"", 3, ""},                                   {"q\r", 2, ""},
      // a combining accent stays with its letter; a character beyond U+FFFF counts as one column
      {"e\xcc\x81t\xc3\xa9 x", 2, "e\xcc\x81t\xc3\xa9"}, {"\xf0\x9d\x90\x80 ab", 3, "ab"},
      {"\xce\xb1\xce\xb2 \xe2\x82\xac", 1, "\xce\xb1\xce\xb2"}};
  for (const auto& c : cases)
    EXPECT_EQ(identifierAt(c.line, cursorInLine(c.line, c.column).offset), c.word) << c.line << " @" << c.column;
}

TEST(CursorWords, NamePartsSplitTheDottedNameBeforeTheCursor) {
  struct Case {
    std::string before;
    std::string word;
    std::vector<std::string> qualifiers;
  };
  const std::vector<Case> cases = {
      {"x <= ieee.std_logic_1164.std_l", "std_l", {"std_logic_1164", "ieee"}},
      {"use work.", "", {"work"}},
      {"sig_a", "sig_a", {}},
      {"a + ", "", {}},
      {"a..b", "b", {"", "a"}},
      {"(x.y", "y", {"x"}},
      {".a", "a", {""}},
      {"", "", {}},
      {"\xc3\xa9t\xc3\xa9.x", "x", {"\xc3\xa9t\xc3\xa9"}}};
  for (const auto& c : cases) {
    int64_t column = 0;  // code points: every byte that does not continue a sequence
    for (const char byte : c.before) column += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    const std::string line = c.before + "tail(";
    const NameParts parts = namePartsBeforeCursor(line, cursorInLine(line, column).offset);
    EXPECT_EQ(parts.word, c.word) << c.before;
    EXPECT_EQ(parts.qualifiers, c.qualifiers) << c.before;
  }
  // Columns count code points, and out-of-range columns clamp.
  auto partsAt = [](std::string_view line, int64_t column) {
    return namePartsBeforeCursor(line, cursorInLine(line, column).offset);
  };
  EXPECT_EQ(partsAt("\xc3\xa9t\xc3\xa9.abc", 5).word, "a");
  EXPECT_EQ(partsAt("abc", -2).word, "");
  EXPECT_EQ(partsAt("p.abc", 99).word, "abc");
}

TEST(CursorWords, TheColumnIsTurnedIntoAByteOffsetOnceAndEveryQuestionReadsIt) {
  // Code points, clamped to the line; what lies past its end is counted apart.
  EXPECT_EQ(cursorInLine("\xc3\xa9t\xc3\xa9 x", 2).offset, 3u);
  EXPECT_EQ(cursorInLine("ab", 5).offset, 2u);
  EXPECT_EQ(cursorInLine("ab", 5).beyond, 3);
  EXPECT_EQ(cursorInLine("ab", -1).offset, 0u);
  // One word rule: a character that is no letter, mark or number ends the word on either side.
  const std::string line = "x := \xe2\x86\x92" "a\xc3\xa9" "b+c";  // an arrow, then a\u00e9b
  const WordSpan word = wordAround(line, line.find('b'));
  EXPECT_EQ(line.substr(word.start, word.end - word.start), "a\xc3\xa9" "b");
  // The parser's column: a tab goes to the next stop.
  EXPECT_EQ(parserColumnOf("\tab", 0), 1);
  EXPECT_EQ(parserColumnOf("\tab", 1), 9);
  EXPECT_EQ(parserColumnOf("a\xc3\xa9\tb", 3), 3);
  EXPECT_EQ(parserColumnOf("a\xc3\xa9\tb", 4), 9);
  // An attribute's name follows an apostrophe that opens no character literal.
  struct Case {
    std::string line;
    std::size_t offset;
    bool attribute;
  };
  const std::vector<Case> cases = {{"x'length", 4, true}, {"x'length", 1, false}, {"c = 'a' then", 5, false},
                                   {"t'(a)", 2, false},   {"s'event and", 4, true}, {"s'event and", 9, false}, {"'high", 3, true}};
  for (const Case& c : cases) EXPECT_EQ(attributeNameAt(c.line, c.offset), c.attribute) << c.line << " @" << c.offset;
}

}  // namespace
}  // namespace corvane::services
