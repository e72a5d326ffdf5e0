/*
 * Checks the reading of the optional length and the base specifier that open a bit string literal.
 * On success the parser stops right behind the specifier, before the quote, and on failure the
 * error depends on whether a length was read first.
 */
#include "parser/lexical/bit_string.h"

#include <gtest/gtest.h>

#include "parser/lexical/lexical_test_support.h"

namespace corvane::parser {
namespace {

using enum syntax::BaseSpecifier;
using testing::errorLine;

TEST(BitStringLiteral, ReadsTheLengthAndTheBaseSpecifier) {
  // Letter case doesn't matter, and the length may have any size shown here: thirty digits and the
  // o end at offset 31. A space is accepted between specifier and quote.
  struct Case {
    std::string input;
    syntax::BaseSpecifier base;
    uint32_t off;
  } cases[] = {
      {"X\"", X, 1},   {"x\"", X, 1},   {"Ub\"", UB, 2}, {"uB\"", UB, 2},   {"UB\"", UB, 2},
      {"ub\"", UB, 2}, {"D\"", D, 1},   {"d\"", D, 1},   {"12SX\"", SX, 4}, {"0b\"", B, 2},
      {"X \"", X, 1},  {"123456789012345678901234567890o\"", O, 31},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    syntax::BaseSpecifier base;
    EXPECT_EQ(parseBitStringLiteral(p, base), ConsumedOk) << c.input;
    EXPECT_EQ(base, c.base) << c.input;
    EXPECT_EQ(p.s.off, c.off) << c.input;
    // No hints remain, so a later error won't mention the specifier.
    EXPECT_TRUE(p.h.empty());
  }
}

// Without a length nothing is consumed and the error names an integer. After a length the digits
// stay consumed, so "12q" fails at offset 2. The specifier must follow the length directly, which
// is why "12 ub" is refused at the space.
TEST(BitStringLiteral, Failures) {
  struct Case {
    std::string input;
    Outcome res;
    uint32_t off, errOff;
    std::string error;
  } cases[] = {
      // A run that is no base specifier is refused where it begins.
      {"ubx\"", EmptyError, 0, 0, "unexpected 'u' expecting integer "},
      {"bus", EmptyError, 0, 0, "unexpected 'b' expecting integer "},
      {"\u0663x\"", EmptyError, 0, 0, "unexpected '\u0663' expecting integer "},
      {"12q\"", ConsumedError, 2, 2, "unexpected 'q' expecting the rest of integer "},
      {"1x2\"", ConsumedError, 1, 1, "unexpected 'x' expecting the rest of integer "},
      {"12 ub", ConsumedError, 2, 2, "unexpected space expecting the rest of integer "},
      {"1_6X", ConsumedError, 1, 1, "unexpected '_' expecting the rest of integer "},
      {"16#", ConsumedError, 2, 2, "unexpected '#' expecting the rest of integer "},
      {"\"", EmptyError, 0, 0, "unexpected '\"' expecting integer "},
      {"", EmptyError, 0, 0, "unexpected end of input expecting integer "},
      {"_x", EmptyError, 0, 0, "unexpected '_' expecting integer "},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    syntax::BaseSpecifier base;
    EXPECT_EQ(parseBitStringLiteral(p, base), c.res) << c.input;
    EXPECT_EQ(p.s.off, c.off) << c.input;
    EXPECT_EQ(p.err.at.off, c.errOff) << c.input;
    EXPECT_EQ(errorLine(p), c.error) << c.input;
  }
}

}  // namespace
}  // namespace corvane::parser
