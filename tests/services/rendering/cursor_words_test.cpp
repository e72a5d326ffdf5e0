/*
 * Checks two readings of a source line at a cursor: the whole identifier the cursor touches, and
 * the dotted name that ends at the cursor, split into its last word and its qualifiers. Both take
 * a column counted in code points, not bytes, which is why the tables mix ASCII with multi-byte
 * text. A column below zero or past the end is read as the nearest end of the line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/rendering/cursor_words.h"

namespace corvane::services {
namespace {

TEST(CursorWords, IdentifierAtJoinsTheCharactersOnBothSidesOfTheCursor) {
  struct Case {
    std::string line;
    int64_t column;
    std::string word;
  };
  // In the first line clk fills columns 7 to 9, so column 10, just behind it, still gives clk,
  // while column 23 follows the semicolon and touches no word.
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
  for (const auto& c : cases) EXPECT_EQ(identifierAt(c.line, c.column), c.word) << c.line << " @" << c.column;
}

TEST(CursorWords, NamePartsSplitTheDottedNameBeforeTheCursor) {
  struct Case {
    std::string before;
    std::string word;
    std::vector<std::string> qualifiers;
  };
  // Qualifiers are listed nearest first, so std_logic_1164 stands before ieee. Two dots in a row
  // leave an empty qualifier between them.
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
    // The added tail touches the cursor, so a reading that ran past the column would show: "a + "
    // must still give an empty word, not "tail".
    const NameParts parts = namePartsBeforeCursor(c.before + "tail(", column);
    EXPECT_EQ(parts.word, c.word) << c.before;
    EXPECT_EQ(parts.qualifiers, c.qualifiers) << c.before;
  }
  // Columns count code points, and out-of-range columns clamp.
  EXPECT_EQ(namePartsBeforeCursor("\xc3\xa9t\xc3\xa9.abc", 5).word, "a");
  EXPECT_EQ(namePartsBeforeCursor("abc", -2).word, "");
  EXPECT_EQ(namePartsBeforeCursor("p.abc", 99).word, "abc");
}

}  // namespace
}  // namespace corvane::services
