#include "parser/recovery/broken_loop_header.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace corvane::parser {
namespace {

// A failed statement (at the offset of "@", which is cut out) is a loop whose header broke only
// where its line ends in "loop"; the body begins after that word (at the offset of "|", also cut).
TEST(BrokenLoopHeader, ALineThatEndsInLoop) {
  const std::string_view cases[] = {
      "  @fo(r i in 0 to 3 loop|\n    x := 1;",
      "  @w = hile c loop| -- a comment\n",
      "  @i in 0 to 3 LOOP|\n",
      "  wh;@ile c loop|\n",
      "  @i in 0 to s'length loop|\n",
      "  @f(\"a;b\") loop|\n",
      // Not a loop's header: a ";" before it, "end loop", more after it, a longer word, a
      // statement after another header's "loop" on its line, no "loop" on the statement's line,
      // a whole "for" before it.
      "  @x := 1; loop\n",
      "  @x(1) end loop\n",
      "  @i in 0 to 3 loop x\n",
      "  @i in 0 to 3 loops\n",
      "  for i in 0 to loop @n-1 loop\n",
      "  @i in 0 to 3\n  loop\n",
      "  @x := \"loop\n",
      "  @16#F) for i in t'range loop\n",
  };
  for (std::string_view c : cases) {
    std::string text(c);
    const uint32_t at = static_cast<uint32_t>(text.find('@'));
    text.erase(at, 1);
    const size_t bar = text.find('|');
    uint32_t body = 0;
    if (bar != std::string::npos) {
      body = static_cast<uint32_t>(bar);
      text.erase(bar, 1);
    }
    EXPECT_EQ(brokenLoopHeaderEnd(text, at), body) << c;
  }
}

}  // namespace
}  // namespace corvane::parser
