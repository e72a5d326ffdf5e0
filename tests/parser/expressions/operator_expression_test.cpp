#include <gtest/gtest.h>

#include "parser/expressions/expression_fixture.h"

namespace corvane::parser::testing {
namespace {

TEST(OperatorExpression, PrecedenceAndGrouping) {
  struct Case {
    const char* text;
    const char* tree;
  } cases[] = {
      {"x", "x"},
      {"a + b * c", "(+ a (* b c))"},
      {"a * b + c", "(+ (* a b) c)"},
      {"a - b - c", "(- (- a b) c)"},
      {"a ** b ** c", "(** (** a b) c)"},
      {"a & b + c", "(+ (& a b) c)"},
      {"(a = b) = c", "(= agg[(= a b)] c)"},
      {"x = y and z", "(and (= x y) z)"},
      {"a = b and c /= d", "(and (= a b) (/= c d))"},
      {"a < b and c", "(and (< a b) c)"},
      {"a <= b", "(<= a b)"},
      {"a ?/= b and c ?<= d", "(and (?/= a b) (?<= c d))"},
      {"a sll 2 + 1", "(sll a (+ 2 1))"},
      {"a mod b rem c", "(rem (mod a b) c)"},
      {"- 1", "(- 1)"},
      {"- a + b", "(+ (- a) b)"},
      {"- a * b", "(- (* a b))"},
      {"- a * b + c", "(+ (- (* a b)) c)"},
      {"- a ** b * c", "(- (* (** a b) c))"},
      {"- a ** b", "(- (** a b))"},
      {"abs a ** b", "(** (abs a) b)"},
      {"abs a ** b * c", "(* (** (abs a) b) c)"},
      {"not a and b", "(and (not a) b)"},
      {"NOT a", "(not a)"},
      {"not /* x */ a", "(not a)"},
      {"and a", "(and a)"},
      {"and a = b", "(= (and a) b)"},
      {"- abs a", "(- (abs a))"},
      {"- abs a * b", "(- (* (abs a) b))"},
      {"+ not a and b", "(and (+ (not a)) b)"},
      {"notify + 1", "(+ notify 1)"},
      {"abs_val", "abs_val"},
      {"- (abs a)", "(- agg[(abs a)])"},
      {"- -1", "(- -1)"},  // a sign directly before digits is part of the decimal literal
      {"a+b", "(+ a b)"},
  };
  for (const Case& c : cases) {
    ExpressionOutcome o = expression(c.text);
    EXPECT_EQ(o.res, ConsumedOk) << c.text << ": " << o;
    EXPECT_EQ(o.value, c.tree) << c.text;
    EXPECT_EQ(o.end, std::string_view(c.text).size()) << c.text;
  }
}

// "??" takes a primary alone, and the logical operators of one expression are one operator, "nand"
// and "nor" joining two relations only: the expression ends before what breaks that rule, and
// what follows refuses it.
TEST(OperatorExpression, EndsBeforeAnOperatorThatMayNotFollow) {
  struct Case {
    const char* text;
    const char* tree;
    size_t end;
  } cases[] = {
      {"a and b or c", "(and a b)", 8},
      {"a and b and c or d", "(and (and a b) c)", 14},
      {"a nand b nand c", "(nand a b)", 9},
      {"a nor b nor c", "(nor a b)", 8},
      {"a nor b and c", "(nor a b)", 8},
      {"?? a = b", "(?? a)", 5},
      {"?? a and b or c", "(?? a)", 5},
  };
  for (const Case& c : cases) {
    ExpressionOutcome o = expression(c.text);
    EXPECT_EQ(o.res, ConsumedOk) << c.text << ": " << o;
    EXPECT_EQ(o.value, c.tree) << c.text;
    EXPECT_EQ(o.end, c.end) << c.text;
  }
}

TEST(OperatorExpression, ErrorsAndCommitment) {
  const Row cases[] = {
      // No operand: the caller may try something else.
      {")", EmptyError, 0, R"(unexpected ')' expecting "??", '+', '-', '_', letter, or term )"},
      {"", EmptyError, 0, R"(unexpected end of input expecting "??", '+', '-', '_', letter, or term )"},
      // A reserved word that begins no operand is refused where it stands.
      {"then", EmptyError, 0, R"(unexpected reserved word "then" expecting "??", '+', '-', or term )"},
      {"others", EmptyError, 0, R"(unexpected reserved word "others" expecting "??", '+', '-', or term )"},
      // After a binary operator an operand is required; the white space after the operator is
      // among the expected items. A sign begins only the first term, "??" only the expression.
      {"a + )", ConsumedError, 4, R"(unexpected ')' expecting "--", "/*", '_', letter, term, or white space )"},
      {"a+)", ConsumedError, 2, R"(unexpected ')' expecting '_', letter, or term )"},
      {"a + b *", ConsumedError, 7, R"(unexpected end of input expecting '*', '_', letter, or term )"},
      {"a * - b", ConsumedError, 4, R"(unexpected '-' expecting "--", "/*", term, or white space )"},
      {"a / -1", ConsumedError, 4, R"(unexpected '-' expecting "--", "/*", term, or white space )"},
      {"a mod -b", ConsumedError, 6, R"(unexpected '-' expecting "--", "/*", term, or white space )"},
      {"a + - b + c", ConsumedError, 4, R"(unexpected '-' expecting "--", "/*", term, or white space )"},
      {"a - - b", ConsumedError, 4, R"(unexpected '-' expecting "--", "/*", term, or white space )"},
      {"a ** -b", ConsumedError, 5, R"(unexpected '-' expecting "--", "/*", term, or white space )"},
      // After "**" a bare primary: no prefix operator either.
      {"a ** abs b", ConsumedError, 5, R"(unexpected reserved word "abs" expecting "--", "/*", term, or white space )"},
      {"a ** not b", ConsumedError, 5, R"(unexpected reserved word "not" expecting "--", "/*", term, or white space )"},
      {"a + - xor b", ConsumedError, 4, R"(unexpected '-' expecting "--", "/*", term, or white space )"},
      {"a and ?? b or c", ConsumedError, 6, R"(unexpected "?? b" expecting "--", "/*", '+', '-', '_', letter, term, or white space )"},
      // A prefix operator takes exactly one primary. A sign directly before digits belongs to the
      // decimal literal, so "- -" fails inside the literal.
      {"- - a", ConsumedError, 3, "unexpected space "},
      {"not not a", ConsumedError, 4, R"(unexpected reserved word "not" expecting "--", "/*", term, or white space )"},
      {"abs", ConsumedError, 3, "unexpected end of input expecting term "},
      {"abs )", ConsumedError, 4, R"(unexpected ')' expecting "--", "/*", term, or white space )"},
  };
  for (const Row& c : cases) expectRow<const syntax::Expression*>(c, parseExpression, dumpExpression);
}

TEST(OperatorExpression, HintsAfterTheLastOperand) {
  // The primary's newest hints become "the rest of term"; the name's suffixes and a binary
  // operator word could still have followed.
  ExpressionOutcome o = expression("a ;");
  ASSERT_EQ(o.res, ConsumedOk);
  EXPECT_EQ(o.end, 2u);
  EXPECT_EQ(o.message, R"(unexpected ';' expecting ''', '(', '.', '_', letter, or the rest of term )");
}

TEST(OperatorExpression, LongChainsUseNoStack) {
  std::string text = "a0";
  for (int i = 1; i < 20000; ++i) text += (i % 3 ? " + a" : " * abs a") + std::to_string(i);
  ExpressionOutcome o = runOn<const syntax::Expression*>(text, parseExpression, [](const syntax::Expression*) { return ""; });
  EXPECT_EQ(o.res, ConsumedOk);
  EXPECT_EQ(o.end, text.size());
}

}  // namespace
}  // namespace corvane::parser::testing
