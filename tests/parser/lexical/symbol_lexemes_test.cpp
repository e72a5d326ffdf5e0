/*
 * Checks the lexers that read a symbol, number, bit string or binary operator and, in most cases,
 * the trivia behind it. A test wraps the text in an Input, makes one call on its parser, and
 * compares the outcome with either the text left over or the error and its position. Trivia in
 * front of a token is not skipped, so each lexeme relies on the one before it to have cleared the
 * way. An EmptyError must leave the offset at 0 even when the error is reported further on.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "parser/lexical/binary_operator.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/parse_fixture.h"

namespace corvane::parser {
namespace {

using namespace testing;

// The last field has two readings, picked by the outcome: the unread text after a success, the
// positioned error line after a failure.
struct Case {
  Tok token;
  std::string input;
  Outcome result;
  std::string restOrError;
};

// The character right behind the token decides, before trivia is skipped. "=>-- c" is therefore
// refused at column 3 although a comment starts there, while "=> -- c" passes because a space
// comes first. A second dot is not among the refused characters, so ".." yields one Dot and leaves
// the other.
TEST(SymbolLexemes, StrictTokensRefuseAFollowingOperatorCharacter) {
  Case cases[] = {
      {Tok::Colon, ":= x", EmptyError, "1:2 unexpected '=' "},
      {Tok::Colon, ": = x", ConsumedOk, "= x"},
      {Tok::Equal, "=> 1", EmptyError, "1:2 unexpected '>' "},
      {Tok::Equal, "== 1", EmptyError, "1:2 unexpected '=' "},
      {Tok::Equal, "= > 1", ConsumedOk, "> 1"},
      {Tok::Arrow, "=>-1", EmptyError, "1:3 unexpected '-' "},
      {Tok::Arrow, "=>-- c\nx", EmptyError, "1:3 unexpected '-' "},
      {Tok::Arrow, "=> -- c\nx", ConsumedOk, "x"},
      {Tok::Arrow, "=", EmptyError, "1:1 unexpected '=' expecting \"=>\" "},
      {Tok::Dot, "./*c*/x", EmptyError, "1:2 unexpected '/' "},
      {Tok::Dot, ". /*c*/x", ConsumedOk, "x"},
      {Tok::Dot, "..", ConsumedOk, "."},
      {Tok::Dot, ".a", ConsumedOk, "a"},
      {Tok::Box, "<>)", ConsumedOk, ")"},
      {Tok::Box, "<>=", EmptyError, "1:3 unexpected '=' "},
      {Tok::Box, "<=", EmptyError, "1:1 unexpected \"<=\" expecting \"<>\" "},
      {Tok::Colon, "", EmptyError, "1:1 unexpected end of input expecting ':' "},
      {Tok::Colon, ":", ConsumedOk, ""},
      {Tok::Colon, ": /* open", ConsumedError, "1:10 unexpected end of input expecting \"*/\" or character "},
  };
  for (const Case& c : cases) {
    Input in(c.input);
    EXPECT_EQ(lexemeToken(in.p, c.token), c.result) << c.input;
    EXPECT_EQ(isOk(c.result) ? in.rest() : errorAt(in.p), c.restOrError) << c.input;
    if (c.result == EmptyError) {
      // The refusal is found after the token has matched, as in ":= x" at column 2, yet the parser
      // has to stand at the start again so that another reading can be tried.
      EXPECT_EQ(in.p.s.off, 0u) << c.input;
    }
  }
}

// Here ":=" gives Colon and leaves "= 1", so a caller that must tell the two apart needs the
// strict form. An unclosed comment after the symbol still turns the whole call into a
// ConsumedError.
TEST(SymbolLexemes, PlainSymbolsLookAtNothingAfterThem) {
  Case cases[] = {
      {Tok::Colon, ":= 1", ConsumedOk, "= 1"},
      {Tok::Arrow, "=>-1", ConsumedOk, "-1"},
      {Tok::Semicolon, ";-- c\n x", ConsumedOk, "x"},
      {Tok::Semicolon, " ;", EmptyError, "1:1 unexpected space expecting ';' "},
      {Tok::LessEqual, "<", EmptyError, "1:1 unexpected '<' expecting \"<=\" "},
      {Tok::Arrow, "=x", EmptyError, "1:1 unexpected \"=x\" expecting \"=>\" "},
      {Tok::Tick, "'(", ConsumedOk, "("},
      {Tok::Semicolon, ";/* x", ConsumedError, "1:6 unexpected end of input expecting \"*/\" or character "},
  };
  for (const Case& c : cases) {
    Input in(c.input);
    EXPECT_EQ(symbol(in.p, c.token), c.result) << c.input;
    EXPECT_EQ(isOk(c.result) ? in.rest() : errorAt(in.p), c.restOrError) << c.input;
  }
}

// The guard only looks ahead: whether it fails or passes, it reads nothing. It matches the two
// characters with no gap, so "= >" passes, and it rejects "=>" whatever follows.
TEST(SymbolLexemes, ArrowGuard) {
  for (std::string input : {"=> b", "=>x", "=>-- c", "=>"}) {
    Input in(input);
    EXPECT_EQ(notFollowedByArrow(in.p), EmptyError) << input;
    EXPECT_EQ(errorAt(in.p), "1:1 unexpected '=' ") << input;
    EXPECT_EQ(in.p.s.off, 0u);
  }
  for (std::string input : {"= >", "==", ">=", "=", ",", ")", ""}) {
    Input in(input);
    EXPECT_EQ(notFollowedByArrow(in.p), EmptyOk) << input;
    // A passing guard must not add expectations, or they would show up in the message of whatever
    // is parsed next.
    EXPECT_EQ(hintsLine(in.p).find("expecting"), std::string::npos) << input;
  }
}

// An empty run of digits is a success, so callers have to look at the digits themselves.
// Underscore and '#' end the run: "1_000 fs" gives "1" and leaves "_000 fs". The hints tell how
// the call ended, with a further digit still possible directly after the run but only more trivia
// once white space was skipped.
TEST(SymbolLexemes, NumericCharacters) {
  struct NumCase {
    std::string input;
    std::string digits, rest, next;
  } cases[] = {
      {"1000 fs", "1000", "fs", "unexpected 'f' expecting \"--\", \"/*\", or white space "},
      {"fs", "", "fs", "unexpected 'f' expecting numeric character "},
      {"1000;", "1000", ";", "unexpected ';' expecting numeric character "},
      {"1_000 fs", "1", "_000 fs", "unexpected '_' expecting numeric character "},
      {"16#FF# ns", "16", "#FF# ns", "unexpected '#' expecting numeric character "},
      {"\xD9\xA1\xD9\xA2 ns", "\xD9\xA1\xD9\xA2", "ns", "unexpected 'n' expecting \"--\", \"/*\", or white space "},
  };
  for (const NumCase& c : cases) {
    Input in(c.input);
    std::string_view digits;
    EXPECT_TRUE(isOk(numericCharLexemeWs(in.p, digits))) << c.input;
    EXPECT_EQ(digits, c.digits) << c.input;
    EXPECT_EQ(in.rest(), c.rest) << c.input;
    EXPECT_EQ(hintsLine(in.p), c.next) << c.input;
  }
}

// The lexeme stops in front of the closing quote and also succeeds when the text ends first, as
// with x"ab. The value is kept as written, with underscores, spaces and line feeds, and the
// leading length is in neither result: 8UX"F" gives UX and "F".
TEST(SymbolLexemes, BitStringLiterals) {
  using syntax::BaseSpecifier;
  struct BitCase {
    std::string input;
    Outcome result;
    BaseSpecifier base;
    std::string value, rest;
  } cases[] = {
      {"x\"0F\"", ConsumedOk, BaseSpecifier::X, "0F", "\""},
      {"X\"0F\"", ConsumedOk, BaseSpecifier::X, "0F", "\""},
      {"B\"\"", ConsumedOk, BaseSpecifier::B, "", "\""},
      {"8UX\"F\"", ConsumedOk, BaseSpecifier::UX, "F", "\""},
      {"12sx\"1F\"", ConsumedOk, BaseSpecifier::SX, "1F", "\""},
      {"x\"1_0 1\"", ConsumedOk, BaseSpecifier::X, "1_0 1", "\""},
      {"o\"7Z\"", ConsumedOk, BaseSpecifier::O, "7Z", "\""},
      {"b\"0A-\"", ConsumedOk, BaseSpecifier::B, "0A-", "\""},
      {"d\"19\"", ConsumedOk, BaseSpecifier::D, "19", "\""},
      {"x\"0\n1\"", ConsumedOk, BaseSpecifier::X, "0\n1", "\""},
      {"x\"ab", ConsumedOk, BaseSpecifier::X, "ab", ""},
      {"x \"0F\"", EmptyError, {}, "", ""},
      {"x", EmptyError, {}, "", ""},
      {"xyz\"1\"", EmptyError, {}, "", ""},
      {"e\"1\"", EmptyError, {}, "", ""},
      {"12 ", EmptyError, {}, "", ""},
  };
  for (const BitCase& c : cases) {
    Input in(c.input);
    BaseSpecifier base{};
    std::string_view value;
    EXPECT_EQ(bitStringLiteralLexeme(in.p, base, value), c.result) << c.input;
    if (c.result == ConsumedOk) {
      EXPECT_EQ(base, c.base) << c.input;
      EXPECT_EQ(value, c.value) << c.input;
      EXPECT_EQ(in.rest(), c.rest) << c.input;
    } else {
      EXPECT_EQ(in.p.s.off, 0u) << c.input;
    }
  }
  Input closed("x\"0F\" ;");
  syntax::BaseSpecifier base;
  std::string_view value;
  // This variant also reads the closing quote but not the space behind it.
  EXPECT_EQ(bitStringLiteralClosed(closed.p, base, value), ConsumedOk);
  EXPECT_EQ(closed.rest(), " ;");
  Input open("x\"ab");
  // The same text passes the plain lexeme above; here the missing quote is an error at column 5,
  // just past the four characters.
  EXPECT_EQ(bitStringLiteralClosed(open.p, base, value), ConsumedError);
  EXPECT_EQ(errorAt(open.p), "1:5 unexpected end of input expecting '\"' ");
}

// A digit the base has not is refused where it stands; in a decimal value, anything but a digit.
TEST(SymbolLexemes, BitStringDigitsBeyondTheBase) {
  // Columns count from the start of the literal: in 8UO"178" the quote is column 4 and the 8 is
  // column 7. Only digits are held to the base this way, since the test above accepts b"0A-" and
  // o"7Z".
  for (const auto& [input, error] : std::vector<std::pair<std::string, std::string>>{
           {"B\"0120\"", "1:5 unexpected '2' "},
           {"sb\"1_9\"", "1:6 unexpected '9' "},
           {"8UO\"178\"", "1:7 unexpected '8' "},
           {"O\"8\"", "1:3 unexpected '8' "},
           {"D\"1A\"", "1:4 unexpected 'A' "},
           {"D\"1 2\"", "1:4 unexpected space "},
       }) {
    Input in(input);
    syntax::BaseSpecifier base{};
    std::string_view value;
    // The opening quote has been passed by now, so the failure is a ConsumedError, unlike the
    // EmptyError for a prefix that is no base at all.
    EXPECT_EQ(bitStringLiteralLexeme(in.p, base, value), ConsumedError) << input;
    EXPECT_EQ(errorAt(in.p), error) << input;
  }
}

// The longest operator wins and the rest is left alone: "***" gives Exp and "*". "<>" is no binary
// operator, so it reads as LT with ">" left over. Trivia after the operator is skipped, as the
// comment behind xnor shows.
TEST(BinaryOperator, WordAndSymbolicOperators) {
  using syntax::BinaryOp;
  struct OpCase {
    std::string input;
    BinaryOp op;
    int64_t precedence;
    std::string rest;
  } cases[] = {
      {"and x", BinaryOp::And, 4, "x"},   {"AND x", BinaryOp::And, 4, "x"},  {"xnor -- c\nx", BinaryOp::Xnor, 4, "x"},
      {"mod x", BinaryOp::Mod, 9, "x"},   {"ror x", BinaryOp::Ror, 6, "x"},  {"<= x", BinaryOp::LTE, 5, "x"},
      {"< x", BinaryOp::LT, 5, "x"},      {"<>", BinaryOp::LT, 5, ">"},      {"<-1", BinaryOp::LT, 5, "-1"},
      {"/=", BinaryOp::NEq, 5, ""},       {"/ 2", BinaryOp::Div, 9, "2"},    {"**", BinaryOp::Exp, 10, ""},
      {"***", BinaryOp::Exp, 10, "*"},    {"*", BinaryOp::Mul, 9, ""},       {"= 1", BinaryOp::Eq, 5, "1"},
      {"==", BinaryOp::Eq, 5, "="},       {"+-1", BinaryOp::Add, 7, "-1"},  {"& b", BinaryOp::Conc, 7, "b"},
      {"?=", BinaryOp::QEq, 5, ""},       {"?/=", BinaryOp::QNEq, 5, ""},   {"?<", BinaryOp::QLT, 5, ""},
      {"?<=", BinaryOp::QLTE, 5, ""},     {"?>", BinaryOp::QGT, 5, ""},     {"?>=", BinaryOp::QGTE, 5, ""},
  };
  for (const OpCase& c : cases) {
    Input in(c.input);
    syntax::BinaryOperator op{};
    EXPECT_EQ(parseBinaryOperator(in.p, op), ConsumedOk) << c.input;
    EXPECT_EQ(op.op, c.op) << c.input;
    EXPECT_EQ(op.precedence, c.precedence) << c.input;
    EXPECT_EQ(in.rest(), c.rest) << c.input;
  }
}

// Words are compared whole, so "order" does not yield "or" and "and2" does not yield "and". "=" is
// refused before '>' because "=>" is a token of its own. The error may sit at column 2 or 3 while
// the offset stays 0.
TEST(BinaryOperator, WhereNoOperatorStandsTheExpressionEnds) {
  struct FailCase {
    std::string input;
    std::string error;
  } cases[] = {
      {"order", "1:1 unexpected \"order\" "},
      {"and2", "1:1 unexpected \"and2\" "},
      {"then x", "1:1 unexpected \"then\" "},
      {"=> b", "1:2 unexpected '>' "},
      {"?? x", "1:1 unexpected \"??\" expecting '_' or letter "},
      {"?/ x", "1:3 unexpected space expecting '=' "},
      {"?x", "1:2 unexpected 'x' "},
      {")", "1:1 unexpected ')' expecting '_' or letter "},
      {"", "1:1 unexpected end of input expecting '_' or letter "},
  };
  for (const FailCase& c : cases) {
    Input in(c.input);
    syntax::BinaryOperator op{};
    EXPECT_EQ(parseBinaryOperator(in.p, op), EmptyError) << c.input;
    EXPECT_EQ(errorAt(in.p), c.error) << c.input;
    EXPECT_EQ(in.p.s.off, 0u) << c.input;
  }
  // A shorter operator hands on the character that would have lengthened it.
  Input lt("<)");
  syntax::BinaryOperator op{};
  EXPECT_EQ(parseBinaryOperator(lt.p, op), ConsumedOk);
  EXPECT_EQ(hintsLine(lt.p), "unexpected ')' expecting '=' ");
}

}  // namespace
}  // namespace corvane::parser
