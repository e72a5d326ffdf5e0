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
    bool body = false;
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
      // A subprogram body's own "end", and only there.
      {"e - nd function f;", true, true},
      {"e - nd procedure;", true, true},
      {"e - nd procedure;", false},
      {"e - nd if;", false, true},
  };
  for (const auto& c : cases) {
    Parser p(c.text);
    EXPECT_EQ(markBrokenEndHere(p, c.body), c.broken) << c.text;
    EXPECT_EQ(p.s.off, 0u) << c.text;
    EXPECT_EQ(atBrokenEnd(p), c.broken) << c.text;
  }
  Parser p("e - nd process;\n  x");
  ASSERT_TRUE(markBrokenEndHere(p, false));
  EXPECT_EQ(takeBrokenEnd(p), ConsumedOk);
  EXPECT_EQ(p.s.off, 18u);
  EXPECT_FALSE(atBrokenEnd(p));
  // A subprogram's declaration reads the ";".
  Parser q("e - nd function;");
  ASSERT_TRUE(markBrokenEndHere(q, true));
  EXPECT_EQ(takeBrokenEnd(q, false), ConsumedOk);
  EXPECT_EQ(q.s.off, 15u);
}

}  // namespace
}  // namespace corvane::parser
