#include "parser/recovery/broken_end.h"

#include <gtest/gtest.h>

#include <string_view>

namespace corvane::parser {
namespace {

// A statement that failed is a broken "end" only where its words up to the ";" of its line join
// to "end", then the closed construct's word, then at most its name.
TEST(BrokenEnd, WordsThatJoinToEndBeforeAClosedConstructsWord) {
  const struct {
    std::string_view text;
    bool broken;
  } cases[] = {
      {"e - nd process;\nx", true},
      {"e-nd if;", true},
      {"E - ND LOOP outer;", true},
      {"en'd case;", false},  // a tick may begin a literal: not read past
      {"end if;", false},     // whole: the closer reads it
      {"e - nd;", false},
      {"e - nd process p q;", false},
      {"e - nx process;", false},
      {"e - nd\n  process;", false},
      {"e - nd process -- ;", false},
      {"e - nd process", false},
  };
  for (const auto& c : cases) {
    Parser p(c.text);
    EXPECT_EQ(markBrokenEndHere(p), c.broken) << c.text;
    EXPECT_EQ(p.s.off, 0u) << c.text;
    EXPECT_EQ(atBrokenEnd(p), c.broken) << c.text;
  }
  Parser p("e - nd process;\n  x");
  ASSERT_TRUE(markBrokenEndHere(p));
  EXPECT_EQ(takeBrokenEnd(p), ConsumedOk);
  EXPECT_EQ(p.s.off, 18u);
  EXPECT_FALSE(atBrokenEnd(p));
}

}  // namespace
}  // namespace corvane::parser
