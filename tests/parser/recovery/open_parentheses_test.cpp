#include "parser/recovery/open_parentheses.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace corvane::parser {
namespace {

// Each text marks with "^" the places asked about (the marks are not part of the text) and with
// "!" the asked places that stand balanced.
TEST(OpenParentheses, BalancedOutsideLiteralsAndComments) {
  const struct {
    std::string_view marked;
  } cases[] = {
      {"a ^!f(1^) ^!)"},
      {"x, \"a)b\"^!, ^!)"},
      {"x -- (\n^!)"},
      {"/* ( */ ^!)"},
      {"c = '(' ^!)"},
      {"t'(a^) ^!)"},
      {"s\"^)\" ^!)"},
  };
  for (const auto& c : cases) {
    std::string text;
    std::string expected;
    std::vector<size_t> places;
    for (size_t i = 0; i < c.marked.size(); ++i) {
      if (c.marked[i] == '^') {
        places.push_back(text.size());
        expected += (i + 1 < c.marked.size() && c.marked[i + 1] == '!') ? 'y' : 'n';
        if (expected.back() == 'y') ++i;
        continue;
      }
      text += c.marked[i];
    }
    OpenParentheses open(text, 0);
    std::string got;
    for (size_t at : places) got += open.balancedAt(at) ? 'y' : 'n';
    EXPECT_EQ(got, expected) << c.marked;
  }
}

// A ")" that closes none of the "(" counted closes what encloses the place counted from, unless it
// is taken for a stray one; either way a place inside a literal or a comment is not outside.
TEST(OpenParentheses, AParenthesisThatClosesNothing) {
  const std::string text = "p)_q (a : t) is -- x)\n";
  const size_t is = text.find("is");
  OpenParentheses enclosing(text, 0);
  EXPECT_FALSE(enclosing.balancedAt(is));
  EXPECT_TRUE(enclosing.outsideAt(is));
  OpenParentheses stray(text, 0, OpenParentheses::Unopened::Stray);
  EXPECT_TRUE(stray.balancedAt(is));
  EXPECT_FALSE(stray.outsideAt(text.find("x)") + 1));
}

}  // namespace
}  // namespace corvane::parser
