/*
 * Builds a LineIndex for short texts with mixed line endings and checks both directions: the text
 * of each line and the line of each offset, the end of the text included.
 */
#include "text/line_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::text {
namespace {

TEST(LineIndex, LinesAndTheLineOfEachOffsetAsEveryReaderCountsThem) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
    std::vector<std::size_t> lineOfOffset;  // for each offset up to the text's size
  };
  // In "a\r\nb" the '\n' ends the line and the '\r' stays in its text, while a lone '\r' ends a
  // line itself. A break belongs to the line it ends, and the offset after a final break gets the
  // next index, although no such line is counted.
  const Case cases[] = {
      {"", {}, {0}},
      {"a", {"a"}, {0, 0}},
      {"a\n", {"a"}, {0, 0, 1}},
      {"a\r\nb", {"a\r", "b"}, {0, 0, 0, 1, 1}},
      {"a\rb\r", {"a", "b"}, {0, 0, 1, 1, 2}},
      {"\n\n", {"", ""}, {0, 1, 2}},
      {"\r\r\n", {"", "\r"}, {0, 1, 1, 2}},
  };
  for (const Case& c : cases) {
    const LineIndex index(c.text);
    ASSERT_EQ(index.lineCount(), c.lines.size()) << c.text;
    for (std::size_t line = 0; line < c.lines.size(); ++line) EXPECT_EQ(index.line(line), c.lines[line]) << c.text;
    EXPECT_EQ(index.line(-1), std::nullopt);
    EXPECT_EQ(index.line(c.lines.size()), std::nullopt) << c.text;
    for (std::size_t offset = 0; offset <= c.text.size(); ++offset)
      EXPECT_EQ(index.lineIndexOf(offset), c.lineOfOffset[offset]) << c.text << " at " << offset;
  }
}

}  // namespace
}  // namespace corvane::text
