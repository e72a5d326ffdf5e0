#include "app/lsp/text_positions.h"

#include <gtest/gtest.h>

namespace corvane::app::lsp {
namespace {

// "\tx" tab to column 9; U+1F600 is two UTF-16 units and one parser column; "é" one of each.
const std::string kLine = "\ta\xF0\x9F\x98\x80" "b\t\xC3\xA9z";

TEST(TextPositions, ParserColumnsAndUtf16UnitsConvertBothWays) {
  struct Case {
    std::int64_t units;
    std::int64_t column;  // one-based parser column
  };
  // tab: units 0 / col 1; a: 1 / 9; emoji: 2 / 10; b: 4 / 11; tab: 5 / 12; é: 6 / 17; z: 7 / 18; end: 8 / 19
  const Case cases[] = {{0, 1}, {1, 9}, {2, 10}, {4, 11}, {5, 12}, {6, 17}, {7, 18}, {8, 19}, {10, 21}};
  for (const Case& c : cases) {
    EXPECT_EQ(columnOfUnit(kLine, c.units), c.column - 1) << c.units;
    EXPECT_EQ(unitOfColumn(kLine, c.column), c.units) << c.column;
  }
  // Columns inside a tab's span belong to the tab; a unit inside the surrogate pair to the emoji.
  EXPECT_EQ(unitOfColumn(kLine, 5), 0);
  EXPECT_EQ(unitOfColumn(kLine, 14), 5);
  EXPECT_EQ(columnOfUnit(kLine, 3), 10);
  EXPECT_EQ(codePointsBeforeUnit(kLine, 4), 3);
  EXPECT_EQ(codePointsBeforeUnit(kLine, 3), 3);
  EXPECT_EQ(codePointsBeforeUnit(kLine, 99), 7);
}

TEST(TextPositions, LinesSplitAtLineFeedsAndKeepTheCarriageReturnBeforeOne) {
  TextLines lines("ab\r\n\nc\td\n");
  EXPECT_EQ(lines.line(0), "ab\r");
  EXPECT_EQ(lines.line(1), "");
  EXPECT_EQ(lines.line(2), "c\td");
  EXPECT_EQ(lines.line(3), std::nullopt);
  EXPECT_EQ(lines.line(-1), std::nullopt);
  EXPECT_EQ(TextLines("").line(0), std::nullopt);
  EXPECT_EQ(TextLines("x").line(0), "x");

  auto at = lines.protocolPosition(3, 9);  // the "d" after the tab
  EXPECT_EQ(at.line, 2);
  EXPECT_EQ(at.character, 2);
  auto past = lines.protocolPosition(4, 1);  // the end of the input, after the last line feed
  EXPECT_EQ(past.line, 3);
  EXPECT_EQ(past.character, 0);
}

TEST(TextPositions, ATextEndsAtItsWordOrItsLengthWithinItsLine) {
  // A tab and U+1F600 before "* 2;"; a line that ends in CR LF; a last line without a line feed.
  TextLines lines("  elsif x\n\t\xF0\x9F\x98\x80* 2; -- z\nab;\r\nend");
  struct Case {
    std::int64_t line, column, codePoints;  // the parser's, from 1
    TextLines::Position end;
  };
  const Case cases[] = {
      {1, 3, 1, {0, 7}},   // the first letter of a word stands for the word
      {1, 3, 0, {0, 7}},   // so does a place at a word
      {1, 8, 0, {0, 8}},   // a place elsewhere takes its character
      {1, 9, 5, {0, 9}},   // cut at the line's end
      {1, 10, 0, {1, 0}},  // at the line's end: the line break
      {2, 9, 1, {1, 3}},   // U+1F600 is two units
      {2, 10, 4, {1, 7}},  // "* 2;"
      {3, 4, 0, {3, 0}},   // a carriage return goes with the line feed after it
      {4, 4, 0, {3, 3}},   // the end of the input
      {5, 1, 0, {4, 0}},   // past the last line
  };
  for (const Case& c : cases) {
    TextLines::Position end = lines.textEnd(c.line, c.column, c.codePoints);
    EXPECT_EQ(end.line, c.end.line) << c.line << ":" << c.column;
    EXPECT_EQ(end.character, c.end.character) << c.line << ":" << c.column;
  }
}

// A carriage return that no line feed follows ends a line as well, as in classic line ends.
TEST(TextPositions, ALoneCarriageReturnEndsALine) {
  TextLines lines("ab\rc\r\n\r\xF0\x9F\x98\x80" "d\r");
  EXPECT_EQ(lines.line(0), "ab");
  EXPECT_EQ(lines.line(1), "c\r");
  EXPECT_EQ(lines.line(2), "");
  EXPECT_EQ(lines.line(3), "\xF0\x9F\x98\x80" "d");
  EXPECT_EQ(lines.line(4), std::nullopt);
  auto at = lines.protocolPosition(4, 2);  // the "d" after a character of two code units
  EXPECT_EQ(at.line, 3);
  EXPECT_EQ(at.character, 2);
}

}  // namespace
}  // namespace corvane::app::lsp
