/*
 * Checks which texts parseConcurrentStatementStart takes as the beginning of a concurrent
 * statement, how far it reads on a match, and that it consumes nothing otherwise.
 */
#include <gtest/gtest.h>

#include "parser/lexical/lexical_test_support.h"
#include "parser/parse_fixture.h"
#include "parser/statements/concurrent_statement_start.h"

namespace corvane::parser {
namespace {

using namespace testing;

// A match reads through the deciding keyword or "<=" and the white space after it. "ending" is not
// the keyword "end", but it matches as a target once "<=" follows.
TEST(ConcurrentStatementStart, Matches) {
  struct Case {
    std::string input;
    std::string rest;
  } cases[] = {
      {"end;", ";"},
      {"END block;", "block;"},
      {"end x", "x"},
      {"Process (clk)", "(clk)"},
      {"WITH s select", "s select"},
      {"s <= '1';", "'1';"},
      {"s(3 downto 0) <= x;", "x;"},
      {"r.f <= x;", "x;"},
      {"(a, b) <= x;", "x;"},
      {"ending <= x;", "x;"},
      {"g1 : for i in 0 to 3 generate", "i in 0 to 3 generate"},
      {"lbl:FOR i", "i"},
      {"g2 -- c\n : If c generate", "c generate"},
      {"b1 : BLOCK is", "is"},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    EXPECT_EQ(parseConcurrentStatementStart(in.p), COk) << c.input;
    EXPECT_EQ(in.rest(), c.rest) << c.input;
  }
}

// "process" matches alone but not after a label, unlike "for", "if" and "block". A target followed
// by ":=" is refused as well. The offset must be 0 even where several tokens fit before the
// mismatch, as in "(a, b;".
TEST(ConcurrentStatementStart, NoMatch) {
  struct Case {
    std::string input;
    std::string error;
  } cases[] = {
      {"ending;", "?"},
      {"processor;", "?"},
      {"with_x;", "?"},
      {"l : format", "?"},
      {"l : iffy", "?"},
      {"l : blocks", "?"},
      {"l : process", "?"},
      {"u1 : entity work.e;", "?"},
      {"assert x;", "?"},
      {"f(x);", "?"},
      {"v := 1;", "?"},
      {"l := 1;", "?"},
      {"if : block", "?"},
      {"(a, b;", "?"},
      {"", "?"},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    EXPECT_EQ(parseConcurrentStatementStart(in.p), EErr) << c.input;
    EXPECT_EQ(errorAt(in.p), c.error) << c.input;
    EXPECT_EQ(in.p.s.off, 0u) << c.input;
  }
}

}  // namespace
}  // namespace corvane::parser
