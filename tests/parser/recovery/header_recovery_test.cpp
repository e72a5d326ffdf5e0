#include "parser/recovery/header_recovery.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace corvane::parser {
namespace {

// Where the body of a header that lacks its closer begins: `|` marks where the header begins
// (after its word), `^` where it broke, `@` the body's first token; without `@`, nowhere.
TEST(HeaderRecovery, TheBodyOfAnUnclosedHeaderIsTheLineIndentedUnderIt) {
  const std::string_view cases[] = {
      // Broken on a later line indented deeper: the body begins there.
      "    if |s = --'1' then\n      @t^;\n    end if;",
      "\tfor |k in 0 to 3\n\t  @i ^:= k;",
      // Broken on the header's line: the next line of code indented deeper, past blank and comment lines.
      "    for |k in 0 to 3 l^)oop\n\n      -- note\n      @i := k;",
      "  if |a th^1en\r\n    @b := c;",
      // Not indented deeper, or the header's line ends as a statement or a list does.
      "    if |a ^b\n    c := d;",
      "    if |x := ^f(a);\n      y := b;",
      "    if |g(a^,\n          b);",
      "    if |a th^en",
  };
  for (std::string_view c : cases) {
    std::string text;
    uint32_t start = 0, broke = 0, body = UINT32_MAX;
    for (const char ch : c) {
      if (ch == '|') start = static_cast<uint32_t>(text.size());
      else if (ch == '^') broke = static_cast<uint32_t>(text.size());
      else if (ch == '@') body = static_cast<uint32_t>(text.size());
      else text += ch;
    }
    EXPECT_EQ(detail::bodyOfUnclosedHeader(text, start, broke), body) << c;
  }
}

}  // namespace
}  // namespace corvane::parser
