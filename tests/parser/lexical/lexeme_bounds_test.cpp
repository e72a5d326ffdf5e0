#include "parser/lexical/lexeme_bounds.h"

#include <gtest/gtest.h>

#include <string_view>

namespace corvane::parser {
namespace {

using H = HidingElement;
constexpr size_t kOpen = std::string_view::npos;

// Each element that can hide a parenthesis, a ";" or a quote, from its first byte to just past it.
TEST(LexemeBounds, HidingElementsEndWhereTheLexerEndsThem) {
  const struct {
    std::string_view text;
    H kind;
    size_t end;
  } cases[] = {
      {"\"a(b\" x", H::String, 5},
      {"\"a\"\"b\"", H::String, 3},  // a doubled quote closes one string and opens the next
      {"\"open", H::String, kOpen},
      {"\\ext;id\\ x", H::ExtendedIdentifier, 8},
      {"-- (x\n)", H::LineComment, 5},
      {"-- to the end", H::LineComment, 13},
      {"/* ) */ x", H::BlockComment, 7},
      {"/* never closed", H::BlockComment, kOpen},
      {"'(' x", H::CharacterLiteral, 3},
      {"x'(a)", H::None, 0},
      {"- x", H::None, 0},
  };
  for (const auto& c : cases) {
    const HidingSpan got = hidingElementAt(c.text, 0);
    EXPECT_EQ(got.kind, c.kind) << c.text;
    EXPECT_EQ(got.end, c.end) << c.text;
  }
}

}  // namespace
}  // namespace corvane::parser
