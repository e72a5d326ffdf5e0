/*
 * Checks three readers at the level below lexemes: prefix signs, symbolic binary operators and
 * operator names in quotes. None of them skips trivia, so the consumed length is exactly that of
 * the operator. The two operator readers fail without consuming, whereas the quoted form is
 * committed once its opening quote is read. Expected and unexpected items are compared closely
 * because callers pass them on in their own messages.
 */
#include "parser/lexical/symbolic_operators.h"

#include <gtest/gtest.h>

#include "parser/lexical/lexical_test_support.h"
#include "parser/lexical/operator_symbol.h"

namespace corvane::parser {
namespace {

using syntax::BinaryOp;
using syntax::UnaryOp;
using testing::errorLine;
using testing::firstHint;

TEST(SignOperator, ReadsSignsAndTheConditionOperator) {
  struct Case {
    std::string input;
    UnaryOp op;
    int64_t precedence;
    uint32_t consumed;
  } cases[] = {
      {"+1", UnaryOp::Plus, 8, 1},  {"-", UnaryOp::Minus, 8, 1},     {"--", UnaryOp::Minus, 8, 1},
      {"->", UnaryOp::Minus, 8, 1}, {"-=", UnaryOp::Minus, 8, 1},    {"??", UnaryOp::Condition, 1, 2},
      {"???", UnaryOp::Condition, 1, 2}, {"?? a", UnaryOp::Condition, 1, 2},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    syntax::PrefixOperator op;
    EXPECT_EQ(parseSignOperator(p, op, true), ConsumedOk) << c.input;
    EXPECT_EQ(op.op, c.op) << c.input;
    EXPECT_EQ(op.precedence, c.precedence) << c.input;
    EXPECT_EQ(p.s.off, c.consumed) << c.input;
    EXPECT_EQ(p.s.col, 1 + c.consumed) << c.input;
    EXPECT_TRUE(p.h.empty());
  }
}

TEST(SignOperator, FailsExpectingAllThree) {
  const std::string expected = "expecting \"??\", '+', or '-' ";
  struct Case {
    std::string input, unexpected;
  } cases[] = {
      {"?=", "\"?=\""}, {"?", "'?'"},   {"xy", "\"xy\""},   {"x", "'x'"},
      {"", "end of input"}, {" +", "\" +\""}, {"abs", "\"ab\""}, {"not", "\"no\""},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    syntax::PrefixOperator op;
    EXPECT_EQ(parseSignOperator(p, op, true), EmptyError) << c.input;
    EXPECT_EQ(p.s.off, 0u);
    EXPECT_EQ(errorLine(p), "unexpected " + c.unexpected + " " + expected) << c.input;
  }
}

TEST(SignOperator, WithoutTheConditionOperatorReadsSignsOnly) {
  for (const char* input : {"??", "?? a", "x"}) {
    Parser p(input);
    syntax::PrefixOperator op;
    EXPECT_EQ(parseSignOperator(p, op, false), EmptyError) << input;
    EXPECT_EQ(p.s.off, 0u);
    EXPECT_EQ(errorLine(p), std::string("unexpected '") + input[0] + "' expecting '+' or '-' ") << input;
  }
  Parser minus("-a");
  syntax::PrefixOperator op;
  EXPECT_EQ(parseSignOperator(minus, op, false), ConsumedOk);
  EXPECT_EQ(op.op, UnaryOp::Minus);
}

TEST(SymbolicBinaryOperator, ReadsEveryOperatorWithItsPrecedence) {
  struct Case {
    std::string input;
    std::optional<BinaryOp> op;  // nothing for the absent result
    int64_t precedence;
    uint32_t consumed;
    std::string hint;
  } cases[] = {
      {"**", BinaryOp::Exp, 10, 2, ""},      {"***", BinaryOp::Exp, 10, 2, ""},
      {"*", BinaryOp::Mul, 9, 1, "'*'"},     {"*/", BinaryOp::Mul, 9, 1, "'*'"},
      {"/=", BinaryOp::NEq, 5, 2, ""},       {"/ =", BinaryOp::Div, 9, 1, "'='"},
      {"+", BinaryOp::Add, 7, 1, ""},        {"--", BinaryOp::Sub, 7, 1, ""},
      {"&", BinaryOp::Conc, 7, 1, ""},       {"<=", BinaryOp::LTE, 5, 2, ""},
      {"<>", BinaryOp::LT, 5, 1, "'='"},     {"<\xF0\x9F\x98\x80", BinaryOp::LT, 5, 1, "'='"},
      {">=", BinaryOp::GTE, 5, 2, ""},       {">", BinaryOp::GT, 5, 1, "'='"},
      {"=", BinaryOp::Eq, 5, 1, ""},         {"==", BinaryOp::Eq, 5, 1, ""},
      {"?=", BinaryOp::QEq, 5, 2, ""},       {"?/=", BinaryOp::QNEq, 5, 3, ""},
      {"?<=", BinaryOp::QLTE, 5, 3, ""},     {"?< ", BinaryOp::QLT, 5, 2, "'='"},
      {"?>=", BinaryOp::QGTE, 5, 3, ""},     {"?>", BinaryOp::QGT, 5, 2, "'='"},
      {"??", std::nullopt, 0, 2, ""},        {"?-", std::nullopt, 0, 2, ""},
      {"?&", std::nullopt, 0, 2, ""},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    // Filled in beforehand, so that the cases without an operator prove that the parser clears the
    // result and does not merely leave it untouched.
    std::optional<syntax::BinaryOperator> op = syntax::binaryOperator(BinaryOp::Xor);
    EXPECT_EQ(parseSymbolicBinaryOperator(p, op), ConsumedOk) << c.input;
    EXPECT_EQ(op.has_value(), c.op.has_value()) << c.input;
    if (op && c.op) {
      EXPECT_EQ(op->op, *c.op) << c.input;
      EXPECT_EQ(op->precedence, c.precedence) << c.input;
    }
    EXPECT_EQ(p.s.off, c.consumed) << c.input;
    EXPECT_EQ(firstHint(p), c.hint) << c.input;
  }
}

// The error column shows how far the reader looked, not how far it moved: "?/>" fails at column 3
// with the offset still 0.
TEST(SymbolicBinaryOperator, FailuresConsumeNothing) {
  struct Case {
    std::string input;
    uint32_t errCol;
    std::string error;
  } cases[] = {
      {"=>", 2, "unexpected '>' "},
      {"?/", 3, "unexpected end of input expecting '=' "},
      {"?/>", 3, "unexpected '>' expecting '=' "},
      {"? ", 2, "unexpected space "},
      {"?", 2, "unexpected end of input "},
      {":=", 1, "unexpected ':' "},
      {"", 1, "unexpected end of input "},
      {"a", 1, "unexpected 'a' "},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    std::optional<syntax::BinaryOperator> op;
    EXPECT_EQ(parseSymbolicBinaryOperator(p, op), EmptyError) << c.input;
    EXPECT_EQ(p.s.off, 0u) << c.input;
    EXPECT_EQ(p.err.at.col, c.errCol) << c.input;
    EXPECT_EQ(errorLine(p), c.error) << c.input;
  }
}

TEST(OperatorSymbol, AcceptsEachSymbolAsWritten) {
  // The first three rows hold 35 different symbols, the same number that the failure test below
  // expects after an opening quote. The last row repeats some in other spellings; U+017F, the long
  // s, folds to "s", so that entry matches "sll".
  const char* const symbols[] = {"**", "abs", "not", "*",   "/=", "/",  "mod", "rem",  "+",   "-",   "sll", "srl",
                                 "sla", "sra", "rol", "ror", "=",  "<=", "<",   ">=",   ">",   "and", "or",  "nand",
                                 "nor", "xor", "xnor", "&",  "?/=", "?=", "?<=", "?<",  "?>=", "?>",  "??",
                                 "AND", "aNd", "\u017Fll", "XNOR"};
  for (std::string symbol : symbols) {
    const std::string text = "\"" + symbol + "\"(";
    Parser p(text);
    std::string_view out;
    EXPECT_EQ(parseOperatorSymbol(p, out), ConsumedOk) << symbol;
    EXPECT_EQ(out, symbol);
    // Both quotes are consumed, and the parser stops at the parenthesis.
    EXPECT_EQ(p.s.off, text.size() - 1) << symbol;
  }
}

// What the parser takes as an operator function's designator, without its quotes.
TEST(OperatorSymbol, TellsAnOperatorSymbolsTextInAnyCase) {
  for (const char* symbol : {"**", "abs", "/=", "?/=", "??", "&", "AND", "aNd", "\u017Fll", "XNOR"})
    EXPECT_TRUE(isOperatorSymbol(symbol)) << symbol;
  // The whole text has to match, so prefixes, added letters, a leading space and the quotes
  // themselves all make it fail.
  for (const char* text : {"", "an", "andx", " and", "<>", "=>", "?", "name", "\"and\""})
    EXPECT_FALSE(isOperatorSymbol(text)) << text;
}

// Up to four characters are quoted, the length of "nand" and "xnor", hence " and" and "name". Once
// a symbol has matched, only the closing quote can follow, so "and " and "andx" fail at column 5
// with one expected item instead of 35.
TEST(OperatorSymbol, FailuresAfterTheOpeningQuoteAreConsumed) {
  struct Case {
    std::string input;
    Outcome res;
    uint32_t errCol;
    std::string unexpected;
    size_t expectedCount;
  } cases[] = {
      {"\" and\"", ConsumedError, 2, " and", 35},
      {"\"and \"", ConsumedError, 5, " ", 1},
      {"\"\"", ConsumedError, 2, "\"", 35},
      {"\"andx\"", ConsumedError, 5, "x", 1},
      {"\"name\"", ConsumedError, 2, "name", 35},
      {"\"n", ConsumedError, 2, "n", 35},
      {"x", EmptyError, 1, "x", 1},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    std::string_view out;
    EXPECT_EQ(parseOperatorSymbol(p, out), c.res) << c.input;
    const ParseError e = materialize(p.err, p.text);
    EXPECT_EQ(e.col, c.errCol) << c.input;
    // An assertion, not an expectation, because the next check dereferences the value.
    ASSERT_TRUE(e.unexpected) << c.input;
    EXPECT_EQ(e.unexpected->text, c.unexpected) << c.input;
    EXPECT_EQ(e.expected.size(), c.expectedCount) << c.input;
  }
  Parser p("\"");
  std::string_view out;
  EXPECT_EQ(parseOperatorSymbol(p, out), ConsumedError);
  // With nothing behind the quote there is no text to cite, so the kind of the item is checked.
  EXPECT_EQ(materialize(p.err, p.text).unexpected->kind, ItemKind::EndOfInput);
  Parser q("\"and \"");
  parseOperatorSymbol(q, out);
  EXPECT_EQ(errorLine(q), "unexpected space expecting '\"' ");
}

}  // namespace
}  // namespace corvane::parser
