#include <gtest/gtest.h>

#include "parser/expressions/expression_fixture.h"
#include "parser/expressions/primary.h"

namespace corvane::parser::testing {
namespace {

ExpressionOutcome primary(std::string_view text) {
  return runOn<const syntax::Expression*>(text, parsePrimary, [](const syntax::Expression* e) { return dump(*e); });
}

TEST(Primary, EveryForm) {
  struct Case {
    const char* text;
    const char* tree;
    uint32_t end;
  } cases[] = {
      // parenthesised: always an aggregate
      {"(a)", "agg[a]", 3},
      {"((a))", "agg[agg[a]]", 5},
      {"(a, b) ;", "agg[a, b]", 7},
      {"(others => '0')", "agg[others=>'0']", 15},
      // based literals with an optional unit
      {"16#FF#", "16#FF#", 6},
      {"16#FF# ps", "16#FF# ps", 9},
      {"2#1010_1010#", "2#1010_1010#", 12},
      {"16#FF#E2", "16#FF#", 8},
      // a based real, and ":" for both "#" (read whole or not at all: "16:=" is a number and ":=")
      {"16#F.F#", "16#F.F#", 7},
      {"16:F.F:", "16#F.F#", 7},
      {"2:1_0: ns", "2#1_0# ns", 9},
      {"16:=", "16", 2},
      {"16:F ", "16", 2},
      // bit-string literals: a specifier directly followed by a double quote
      {"X\"FF\"", "X\"FF\"", 5},
      {"b\"\" ", "B\"\"", 4},
      {"12sx\"1F\"", "SX\"1F\"", 8},
      // decimal literals with an optional unit; reserved words are never units
      {"16", "16", 2},
      {"10 ns", "10 ns", 5},
      {"10 -- c\n ns", "10 ns", 11},
      {"1.5", "1.5", 3},
      {"1E3", "1000", 3},
      {"5 count", "5 count", 7},
      {"3 downto 0", "3", 2},
      // null
      {"null", "null", 4},
      {"NULL ;", "null", 5},
      {"nullable", "nullable", 8},
      {"null_1", "null_1", 6},
      // names and their tails
      {"count ;", "count", 6},
      {"x", "x", 1},
      {"'0'", "'0'", 3},
      {"\"+\"", "\"+\"", 3},
      {"a.b(1)'length", "a.b(1)'length", 13},
      {"T'(0)", "T'[0]", 5},
      {"byte_t'(others => '0')", "byte_t'[others=>'0']", 22},
      {"T'(a, b, c)", "T'[a, b, c]", 11},
      {"T ' ( x )", "T'[x]", 9},
      {"T'-- note\n(x)", "T'[x]", 13},
      {"work.pkg.T'(x)", "work.pkg.T'[x]", 14},
      {"f(i)'(x)", "f(i)'[x]", 8},
      {"T'high'(x)", "T'high'[x]", 10},
      {"T'(a)'(b)", "T'[a]", 5},
      {"T' + 1", "T", 1},
      {"T'length ;", "T'length", 9},
      // allocators
      {"new node_t", "new node_t", 10},
      {"NEW node_t", "new node_t", 10},
      {"newest", "newest", 6},
      {"new work.pkg.buffer_t", "new work.pkg.buffer_t", 21},
      {"new int_vector'(1, 2, 3)", "new int_vector'[1, 2, 3]", 24},
      {"new bit_vector(0 to 7)", "new bit_vector[0 to 7]", 22},
      {"new node_t'length", "new node_t'length", 17},
      {"new int_t range 0 to 9", "new int_t range 0 to 9", 22},
      {"new vec_t'(others => '0')", "new vec_t'[others=>'0']", 25},
      {"new rec_t'(1, 2) ;", "new rec_t'[1, 2]", 17},
  };
  for (const Case& c : cases) {
    ExpressionOutcome o = primary(c.text);
    EXPECT_EQ(o.res, ConsumedOk) << c.text << ": " << o;
    EXPECT_EQ(o.value, c.tree) << c.text;
    EXPECT_EQ(o.end, c.end) << c.text;
  }
}

TEST(Primary, Errors) {
  struct Case {
    const char* text;
    Outcome res;
    const char* message;
  } cases[] = {
      // Nothing begins a primary: the single expected item "term".
      {")", EmptyError, "unexpected ')' expecting term "},
      {";", EmptyError, "unexpected ';' expecting term "},
      {"", EmptyError, "unexpected end of input expecting term "},
      // Once a form has consumed, its error is not relabelled.
      {"()", ConsumedError, R"(unexpected ')' expecting "??", "others", '+', '-', '_', letter, or term )"},
      {"(a ;", ConsumedError,
       R"(unexpected ';' expecting "=>", "downto", "to", ''', '(', ')', ',', '.', '_', '|', letter, )"
       "or the rest of term "},
      {"16#FF;", ConsumedError, "unexpected ';' expecting '#' "},
      {"16#F.#", ConsumedError, "unexpected '.' expecting '#' "},
      {"x\"0F", ConsumedError, "unexpected end of input expecting '\"' "},
      {"new ;", ConsumedError, R"(unexpected ';' expecting "--", "/*", Name root, or white space )"},
      {"new", ConsumedError, "unexpected end of input expecting Name root "},
      // A separator stands between a number and a name.
      {"10ns", ConsumedError, "unexpected 'n' expecting '#', 'E', 'e', the rest of float, or the rest of integer "},
      {"16#FF#ps", ConsumedError, "unexpected 'p' expecting 'E' or 'e' "},
      {"16#54321#A", ConsumedError, "unexpected 'A' expecting 'E' or 'e' "},
      {"16#F#E2x", ConsumedError, "unexpected 'x' "},
      {"T'()", ConsumedError, R"(unexpected ')' expecting "??", "others", '+', '-', '_', letter, or term )"},
      {"T'(a, )", ConsumedError,
       R"(unexpected ')' expecting "--", "/*", "??", "others", '+', '-', '_', letter, term, or white space )"},
      {"new rec_t'5", ConsumedError, "unexpected '5' expecting '(' "},
  };
  for (const Case& c : cases) {
    ExpressionOutcome o = primary(c.text);
    EXPECT_EQ(o.res, c.res) << c.text << ": " << o;
    EXPECT_EQ(o.message, c.message) << c.text;
  }
}

TEST(Primary, HintsAfterANameAndAnAllocator) {
  // "new line_t" before ";" leaves "'" and the constraint's "range" and "(" pending; the
  // primary's label turns the newest set into "the rest of term".
  ExpressionOutcome o = primary("new line_t ;");
  ASSERT_EQ(o.res, ConsumedOk);
  EXPECT_EQ(o.end, 11u);
  EXPECT_EQ(o.message, R"(unexpected ';' expecting "range", ''', '(', '.', or the rest of term )");
}

}  // namespace
}  // namespace corvane::parser::testing
