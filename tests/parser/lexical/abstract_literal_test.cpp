/*
 * Checks numeric literals in two stages: scanning text into sign, digit runs and exponent, and
 * turning those parts into a number. The scanner tests also check where parsing stops and what it
 * would have accepted next, once through the labelled abstractLiteral and once through
 * scanAbstractLiteral, where the single characters are still visible. The value tests send text
 * through both stages and compare a printed form, which tells integer constants from
 * floating-point values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lexical_test_support.h"
#include "parser/lexical/abstract_literal.h"
#include "parser/lexical/number_value.h"

namespace corvane::parser {
namespace {

using testing::errorLine;
using testing::hintsLine;

// The parts as "int[.frac][e exp]", with the digit runs as written.
std::string partsText(const AbstractLiteralParts& a) {
  // Only a minus is shown, so "+42" and "42" give the same text.
  std::string s = (a.negative ? "-" : "") + std::string(a.integerDigits);
  if (a.hasFraction) s += "." + std::string(a.fractionDigits);
  if (a.hasExponent) s += "e" + std::to_string(a.exponent);
  return s;
}

TEST(AbstractLiteral, ScannerPartsAndHints) {
  // The scanner takes the longest valid start and leaves the rest: "1__2_;" yields 1, because a
  // doubled underscore doesn't join digits, and "16#FF#" stops before the '#'. A digit outside
  // ASCII ends the number as well. The huge exponent is held at 4611686018427387904, which is 2 to
  // the power 62, instead of overflowing.
  struct Case {
    std::string input, parts;
    uint32_t consumed;
    std::string next;  // what a following parser that expects nothing would report
  } cases[] = {
      {"0", "0", 1, "unexpected end of input expecting 'E', 'e', or the rest of float "},
      {"1__2_;", "1", 1, "unexpected '_' expecting 'E', 'e', or the rest of float "},
      {"3.14;", "3.14", 4, "unexpected ';' expecting the rest of float "},
      {"1.05", "1.05", 4, ""},
      {"1 .5", "1", 1, ""},
      {"1e5", "1e5", 3, "unexpected end of input "},
      {"1E+5", "1e5", 4, ""},
      {"1.0e-5", "1.0e-5", 6, ""},
      {"1.0E-0_3", "1.0e-3", 8, ""},
      {"1.5e3", "1.5e3", 5, ""},
      {"1.5.6", "1.5", 3, ""},
      {"16#FF#", "16", 2, ""},
      {"12\xD9\xA3", "12", 2, ""},
      {"+42", "42", 3, ""},
      {"-42", "-42", 3, ""},
      {"-0.5", "-0.5", 4, ""},
      {"1E99999999999999999999999", "1e4611686018427387904", 25, ""},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    AbstractLiteralParts parts;
    ASSERT_EQ(abstractLiteral(p, parts), ConsumedOk) << c.input;
    EXPECT_EQ(partsText(parts), c.parts) << c.input;
    EXPECT_EQ(p.s.off, c.consumed) << c.input;
    // What is consumed here is ASCII on one line without tabs, so the column is the byte offset
    // plus one.
    EXPECT_EQ(p.s.col, c.consumed + 1) << c.input;
    // An empty text means that the hints aren't compared for this input.
    if (!c.next.empty()) {
      EXPECT_EQ(hintsLine(p), c.next) << c.input;
    }
  }
}

// Without the label, "0" still offers '.', which the labelled form reports as "the rest of float".
// The 'E' and 'e' after "0" are older hints and survive the label, whereas after "3.14" they are
// the newest and are replaced.
TEST(AbstractLiteral, ScannerHintsBeforeTheLabel) {
  struct Case {
    std::string input, next;
  } cases[] = {
      {"0", "unexpected end of input expecting '.', 'E', or 'e' "},
      {"3.14;", "unexpected ';' expecting 'E' or 'e' "},
      {"1e5;", "unexpected ';' "},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    AbstractLiteralParts parts;
    ASSERT_EQ(scanAbstractLiteral(p, false, parts), ConsumedOk) << c.input;
    EXPECT_EQ(hintsLine(p), c.next) << c.input;
  }
}

TEST(AbstractLiteral, Errors) {
  // The failure is empty only if the first character can't begin a literal. A sign, a point or an
  // exponent letter commits the scanner, so "1." fails instead of yielding 1 with the point left
  // over.
  struct Case {
    std::string input;
    Outcome res;
    uint32_t errorCol;
    std::string error;
  } cases[] = {
      {"", EmptyError, 1, "unexpected end of input expecting float "},
      {"x", EmptyError, 1, "unexpected 'x' expecting float "},
      {"_1", EmptyError, 1, "unexpected '_' expecting float "},
      {"\xF0\x9F\x98\x80", EmptyError, 1, "unexpected '\xF0\x9F\x98\x80' expecting float "},
      {"\xD9\xA3", EmptyError, 1, "unexpected '\xD9\xA3' expecting float "},
      {"1.", ConsumedError, 3, "unexpected end of input "},
      {"1.x", ConsumedError, 3, "unexpected 'x' "},
      {"1._5", ConsumedError, 3, "unexpected '_' "},
      {"1.e5", ConsumedError, 3, "unexpected 'e' "},
      {"1. ", ConsumedError, 3, "unexpected space "},
      {"1e", ConsumedError, 3, "unexpected end of input expecting '+' or '-' "},
      {"1ex", ConsumedError, 3, "unexpected 'x' expecting '+' or '-' "},
      {"1e_5", ConsumedError, 3, "unexpected '_' expecting '+' or '-' "},
      {"1e ", ConsumedError, 3, "unexpected space expecting '+' or '-' "},
      {"1e+", ConsumedError, 4, "unexpected end of input "},
      {"1.0e-x", ConsumedError, 6, "unexpected 'x' "},
      // An integer (no point) has no negative exponent.
      {"123e-3", ConsumedError, 5, "unexpected '-' expecting '+' "},
      {"1E-0_3", ConsumedError, 3, "unexpected '-' expecting '+' "},
      {"1e+-5", ConsumedError, 4, "unexpected '-' "},
      {"- 42", ConsumedError, 2, "unexpected space "},
      {"+-1", ConsumedError, 2, "unexpected '-' "},
      {"-", ConsumedError, 2, "unexpected end of input "},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    AbstractLiteralParts parts;
    EXPECT_EQ(abstractLiteral(p, parts), c.res) << c.input;
    EXPECT_EQ(p.err.at.col, c.errorCol) << c.input;
    // An empty failure leaves the parser at the start; a consumed one leaves it exactly where the
    // error is.
    EXPECT_EQ(p.s.off, c.res == EmptyError ? 0u : p.err.at.off) << c.input;
    EXPECT_EQ(errorLine(p), c.error) << c.input;
  }
}

// The number of a literal text, shown as "Constant <value>" or "FloatLit <value>".
std::string numberOf(const std::string& text) {
  Parser p(text);
  AbstractLiteralParts parts;
  // Only the outcome is checked, not whether the whole text was read.
  if (abstractLiteral(p, parts) != ConsumedOk) return "no literal";
  syntax::Arena arena;
  syntax::Number n = mkNumber(parts, arena);
  // A literal without a fraction becomes a Constant, even with an exponent, and one with a point
  // becomes a FloatLit, even if its value is whole: "1E3" against "2.0E3".
  if (auto* c = std::get_if<syntax::Constant>(&n)) return "Constant " + syntax::integerValueText(c->integerValue);
  char buf[64];
  // Fifteen significant digits hide the binary rounding of values such as 1.05, so the expected
  // texts can stay short.
  std::snprintf(buf, sizeof buf, "FloatLit %.15g", std::get<syntax::FloatLit>(n).realValue);
  return buf;
}

// Integers stay exact beyond 64 bits: "25E20" is 25 followed by 20 zeros. A zero mantissa gives 0
// whatever the exponent, so nothing is expanded. Floating-point values instead run to inf or 0
// when the exponent is out of range.
TEST(AbstractLiteral, NumberValues) {
  struct Case {
    std::string text, number;
  } cases[] = {
      {"10", "Constant 10"},
      {"1E3", "Constant 1000"},
      {"1e+3", "Constant 1000"},
      {"5E0", "Constant 5"},
      {"1_000", "Constant 1000"},
      {"-42", "Constant -42"},
      {"9223372036854775807", "Constant 9223372036854775807"},
      {"9223372036854775808", "Constant 9223372036854775808"},
      {"123456789012345678901234567890", "Constant 123456789012345678901234567890"},
      {"25E20", "Constant 2500000000000000000000"},
      {"0E999999999", "Constant 0"},
      // Too large to expand: mantissa and exponent are kept.
      {"1E999999999", "Constant 1E999999999"},
      {"12_3E5000", "Constant 123E5000"},
      {"1.0E-3", "FloatLit 0.001"},
      {"0.0E-1", "FloatLit 0"},
      {"2.0E3", "FloatLit 2000"},
      {"1.5", "FloatLit 1.5"},
      {"1.05", "FloatLit 1.05"},
      {"1.005", "FloatLit 1.005"},
      {"1.50", "FloatLit 1.5"},
      {"-0.5", "FloatLit -0.5"},
      {"-12.5e-3", "FloatLit -0.0125"},
      {"1.5E999999999", "FloatLit inf"},
      {"1.5E-999999999", "FloatLit 0"},
      {"0.000_1E99999999999999999999", "FloatLit inf"},
  };
  for (const Case& c : cases) EXPECT_EQ(numberOf(c.text), c.number) << c.text;

  // A literal with 4096 zeros to add is still expanded exactly.
  std::string expanded = numberOf("1E4096");
  // The text must be "Constant 1" followed by 4096 zeros; the kept form "1E4096" would be far
  // shorter.
  EXPECT_EQ(expanded.size(), std::string("Constant 1").size() + 4096);
}

}  // namespace
}  // namespace corvane::parser
