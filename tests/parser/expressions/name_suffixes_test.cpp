#include <gtest/gtest.h>

#include "parser/expressions/expression_fixture.h"
#include "parser/expressions/name_suffixes.h"

namespace corvane::parser::testing {
namespace {

ExpressionOutcome name(std::string_view text) {
  return runOn<syntax::Name>(text, parseName, [](const syntax::Name& n) { return dump(n); });
}

// index or call: (...)   slice: [...]   selection: .x   attribute: 'x or 'x(...)
TEST(NameSuffixes, EveryFormAndHowParenthesesResolve) {
  struct Case {
    const char* text;
    const char* tree;
    uint32_t end;
  } cases[] = {
      {"a ;", "a", 2},
      {"a.b.c", "a.b.c", 5},
      {"work.pkg.\"+\"", "work.pkg.\"+\"", 12},
      {"a.all", "a.all", 5},
      {"a . /* c */ b", "a.b", 13},
      {"a.=", "a", 1},  // a "." that starts an operator is no selection
      {"f(1, x)", "f(1, x)", 7},
      {"f( )", "f()", 4},  // an empty list: recorded where the ")" stands, and read as empty
      {"a(i)", "a(i)", 4},
      {"a(x => 1)", "a(x=>1)", 9},
      {"a(b'range)", "a(b'range)", 10},
      {"a(t)", "a(t)", 4},
      {"a(open)", "a(open)", 7},
      {"f(1, y => 2, z => 3)", "f(1, y=>2, z=>3)", 20},
      {"f(to_integer(c) => n)", "f(to_integer(c)=>n)", 21},
      {"a(7 downto 0)", "a[7 downto 0]", 13},
      {"A(0 TO N - 1)", "A[0 to (- N 1)]", 13},
      {"a(1 to 3)(2)", "a[1 to 3](2)", 12},
      {"a(1)(2)", "a(1)(2)", 7},
      {"a(b(1) to c'high)", "a[b(1) to c'high]", 17},
      {"a(7 downto 0).f", "a[7 downto 0].f", 15},
      // a discrete range given as a subtype indication: the slice keeps the range
      {"a(natural range 0 to 3)", "a[0 to 3]", 23},
      {"m(work.pkg.t range 3 downto 1)", "m[3 downto 1]", 30},
      {"x'event", "x'event", 7},
      {"x'EVENT", "x'EVENT", 7},
      {"x'RaNgE", "x'RaNgE", 7},
      {"x'length(1)", "x'length(1)", 11},
      {"x'image(x)(2)", "x'image(x)(2)", 13},
      {"x'high - 1", "x'high", 7},
      {"x ' /* c */ high ( 1 )", "x'high(1)", 22},
      {"t'(1)", "t", 1},         // the tick of a qualified expression is left to the caller
      {"x'subtype'length", "x'subtype'length", 16},
      {"x'others", "x", 1},     // a reserved word is no designator, save "range" and "subtype"
      {"a.b(1)'length", "a.b(1)'length", 13},
  };
  for (const Case& c : cases) {
    ExpressionOutcome o = name(c.text);
    EXPECT_EQ(o.res, ConsumedOk) << c.text << ": " << o;
    EXPECT_EQ(o.value, c.tree) << c.text;
    EXPECT_EQ(o.end, c.end) << c.text;
  }
}

TEST(NameSuffixes, Errors) {
  struct Case {
    const char* text;
    uint32_t end;  // where the failing step was attempted
    const char* message;
  } cases[] = {
      {"a.)", 2, "unexpected ')' expecting Name root "},
      // The index attempt fails at "to" and is undone; the slice fails farther, at the ")".
      {"a(1 to)", 6, R"(unexpected ')' expecting '+', '-', '_', letter, or term )"},
      // A slice holds one range only: ")" is expected after the right bound, with what could
      // have continued the bound (a fraction, an exponent, a unit name).
      {"a(1 to 3, 5)", 8, R"(unexpected ',' expecting ')', 'E', '\', '_', 'e', letter, or the rest of term )"},
      {"a(1 to 3", 8, R"(unexpected end of input expecting ')', 'E', '\', '_', 'e', letter, or the rest of term )"},
      // Both readings stop at the same place: the expected items of both.
      {"a(x y)", 4, R"~(unexpected "y)" expecting "downto", "to", ''', '(', ')', ',', '.', or the rest of term )~"},
      {"a(to 3)", 2, R"(unexpected reserved word "to" )"},
      // The association list gets farther (a positional element after a named one) than the slice
      // (no direction after x): its error is reported, at the state where the slice failed.
      {"f(x => 1, 2)", 4, R"(unexpected '2' expecting "--", "/*", '\', '_', letter, or white space )"},
      {"x'length(", 9, R"(unexpected end of input expecting "??", '+', '-', '_', letter, or term )"},
  };
  for (const Case& c : cases) {
    ExpressionOutcome o = name(c.text);
    EXPECT_EQ(o.res, ConsumedError) << c.text << ": " << o;
    EXPECT_EQ(o.end, c.end) << c.text << ": " << o;
    EXPECT_EQ(o.message, c.message) << c.text;
  }
}

TEST(NameSuffixes, PendingItemsWhereTheListEnds) {
  syntax::Arena arena;
  Parser p("a ;", &arena);
  syntax::Name n{};
  ASSERT_EQ(parseName(p, n), ConsumedOk);
  EXPECT_EQ(hintsLine(p), R"(unexpected ';' expecting ''', '(', '.', or the rest of Name root )");
}

}  // namespace
}  // namespace corvane::parser::testing
