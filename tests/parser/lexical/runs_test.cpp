/*
 * Checks the scanners that take runs of characters and the pieces of numbers built from them. The
 * plain class runs accept an empty run as EmptyOk, whereas a digit run needs at least one digit
 * and otherwise fails in place. Based literals add a base, a delimiter and digits limited by that
 * base, and the tests fix the point from which a failure counts as consumed.
 */
#include <gtest/gtest.h>

#include <string>

#include "lexical_test_support.h"
#include "parser/lexical/based_literal.h"
#include "parser/lexical/digits.h"
#include "parser/lexical/runs.h"

namespace corvane::parser {
namespace {

using testing::errorLine;
using testing::hintsLine;

TEST(Runs, CharacterClassRuns) {
  struct Case {
    Outcome (*run)(Parser&, std::string_view&);
    std::string input, taken;
  } cases[] = {
      {scanDecimalDigits, "16#", "16"},
      {scanDecimalDigits, "1_6#", "1"},
      {scanDecimalDigits, "\xEF\xBC\x91", ""},  // fullwidth one
      {scanDecimalDigits, "", ""},
      {scanBitStringValue, "01\"", "01"},
      {scanBitStringValue, "\"", ""},
      {scanBitStringValue, "ab", "ab"},  // no closing quote: the rest of the input
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    // The preset text shows that an empty run still overwrites out.
    std::string_view out = "unset";
    EXPECT_EQ(c.run(p, out), c.taken.empty() ? EmptyOk : ConsumedOk) << c.input;
    EXPECT_EQ(out, c.taken) << c.input;
    EXPECT_EQ(p.s.off, c.taken.size());
    EXPECT_TRUE(p.h.empty());
  }
  Parser p("1\n\t2\"");
  std::string_view out;
  EXPECT_EQ(scanBitStringValue(p, out), ConsumedOk);
  EXPECT_EQ(p.s.line, 2u);
  EXPECT_EQ(p.s.col, 10u);
}

// These runs take numeric characters well beyond ASCII digits, and columns count characters: the
// fourth row has nine bytes but ends in column 5.
TEST(Runs, NumericCharactersNameThemselvesInTheNextError) {
  struct Case {
    std::string input, taken;
    uint32_t col;
  } cases[] = {
      {"", "", 1},
      {"x", "", 1},
      {"123x", "123", 4},
      {"\xD9\xA3\xC2\xB2\xC2\xBD\xE2\x85\xA0 ", "\xD9\xA3\xC2\xB2\xC2\xBD\xE2\x85\xA0", 5},  // ٣²½Ⅰ
      {"\xF0\x9D\x9F\x8F.", "\xF0\x9D\x9F\x8F", 2},  // mathematical bold one
      {"1.5", "1", 2},
      {"1_0", "1", 2},
      {"1e3", "1", 2},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    std::string_view out;
    EXPECT_EQ(numericCharLexeme(p, out), c.taken.empty() ? EmptyOk : ConsumedOk) << c.input;
    EXPECT_EQ(out, c.taken);
    EXPECT_EQ(p.s.col, c.col) << c.input;
  }
  Parser p("12;");
  std::string_view out;
  ASSERT_EQ(numericCharLexeme(p, out), ConsumedOk);
  // The run could have gone on, so a later error also names a numeric character.
  EXPECT_EQ(hintsLine(p), "unexpected ';' expecting numeric character ");
}

// An "_" belongs to the run only between two digits, and the value ignores it: "1_000" is read
// whole as 1000, while "12__3_" stops after "12" and leaves the rest unread. Thirty nines exceed
// any 64-bit integer, hence the mpz_class value.
TEST(Runs, DigitRunsAndTheirValues) {
  struct Case {
    std::string input, run, value;
  } cases[] = {
      {"0", "0", "0"},         {"007", "007", "7"},        {"1_000", "1_000", "1000"},
      {"12__3_", "12", "12"},  {"1___", "1", "1"},  {"1_2_", "1_2", "12"},  {"3.14", "3", "3"},
      {"12e3", "12", "12"},    {"16#FF#", "16", "16"},     {"9abc", "9", "9"},
      {std::string(30, '9'), std::string(30, '9'), "999999999999999999999999999999"},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    mpz_class value;
    EXPECT_EQ(integerDigits(p, value), ConsumedOk) << c.input;
    EXPECT_EQ(value.get_str(), c.value) << c.input;
    EXPECT_EQ(p.s.off, c.run.size()) << c.input;
    EXPECT_TRUE(p.h.empty());
  }
  Parser neg("5");
  mpz_class value;
  // The flag negates the value; the input itself has no sign.
  EXPECT_EQ(integerDigits(neg, value, true), ConsumedOk);
  EXPECT_EQ(value, -5);

  // The Arabic-Indic three is accepted as a numeric character in the test above but does not start
  // a digit run.
  struct Failure {
    std::string input, error;
  } failures[] = {
      {"_1", "unexpected '_' "}, {"", "unexpected end of input "}, {"\xD9\xA3", "unexpected '\xD9\xA3' "}};
  for (const Failure& f : failures) {
    Parser p(f.input);
    std::string_view run;
    EXPECT_EQ(scanDigitRun(p, run), EmptyError);
    EXPECT_EQ(p.s.off, 0u);
    EXPECT_EQ(errorLine(p), f.error);
  }

  Parser p("1_000");
  p.s.line = 4;
  p.s.col = 10;
  std::string_view run;
  ASSERT_EQ(scanDigitRun(p, run), ConsumedOk);
  // The underscore takes a column too: 10 plus five characters is 15.
  EXPECT_EQ(p.s.col, 15u);
}

// The pieces come without their delimiters but keep underscores, letter case and leading zeros.
// Reading stops after the closing delimiter, so in "16#FF#E3" six bytes are consumed and "E3" is
// left.
TEST(Runs, BasedLiteralPieces) {
  struct Case {
    std::string input, base, digits;
    uint32_t consumed;
  } cases[] = {
      {"16#FF#", "16", "FF", 6},   {"2#1010_1010#", "2", "1010_1010", 12}, {"16#ff#", "16", "ff", 6},
      {"0016#0F#", "0016", "0F", 8}, {"#FF#", "", "FF", 4},              {"16##", "16", "", 4},
      {"2#1_0#", "2", "1_0", 6},   {"16#FF#E3", "16", "FF", 6},     {"8#7.1_7#", "8", "7.1_7", 8},
      // a based real, and ":" in place of both "#"
      {"16#F.F#", "16", "F.F", 7}, {"16:F.F:", "16", "F.F", 7},       {"2:1_0:=", "2", "1_0", 6},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    BasedLiteralPieces out;
    EXPECT_EQ(basedNumberPart(p, out), ConsumedOk) << c.input;
    EXPECT_EQ(out.base, c.base);
    EXPECT_EQ(out.digits, c.digits);
    EXPECT_EQ(p.s.off, c.consumed);
    EXPECT_TRUE(p.h.empty());
  }
  // An accepted "#" commits the parser: in "2#12#" the digits stop before the '2', which base 2
  // lacks, and the missing closing "#" is a ConsumedError in column 4. Before that point the input
  // is given back, also for a base too long for 64 bits, which must not wrap into the valid range.
  // The ":" form never commits early, since in "16:=" the colon belongs to ":=".
  struct Failure {
    std::string input;
    Outcome res;
    uint32_t errorCol;
    std::string error;
  } failures[] = {
      {"16#FG#", ConsumedError, 5, "unexpected 'G' expecting '#' "},
      {"16#FF", ConsumedError, 6, "unexpected end of input expecting '#' "},
      {"16#F.#", ConsumedError, 5, "unexpected '.' expecting '#' "},
      // The digits end before one the base does not have, and before an "_" not between two.
      {"2#12#", ConsumedError, 4, "unexpected '2' expecting '#' "},
      {"6#69#", ConsumedError, 3, "unexpected '6' expecting '#' "},
      {"10#0A#", ConsumedError, 5, "unexpected 'A' expecting '#' "},
      {"2#11__11#", ConsumedError, 5, "unexpected '_' expecting '#' "},
      {"2#_1#", ConsumedError, 3, "unexpected '_' expecting '#' "},
      {"16#F_#", ConsumedError, 5, "unexpected '_' expecting '#' "},
      {"16#F_.F#", ConsumedError, 5, "unexpected '_' expecting '#' "},
      {"\xD9\xA0#1#", EmptyError, 1, "unexpected '\xD9\xA0' expecting '#' "},  // Arabic-Indic zero is no digit here
      // A base outside 2 to 16: its "#" is refused, and the digits are left to be read as a number.
      {"17#FF#", EmptyError, 3, "unexpected '#' "},
      {"1#0#", EmptyError, 2, "unexpected '#' "},
      {"99999999999999999999999#1#", EmptyError, 24, "unexpected '#' "},
      {"17:FF:", EmptyError, 3, "unexpected ':' expecting '#' "},
      // The ":" form is read whole or not at all.
      {"16:=", EmptyError, 3, "unexpected ':' expecting '#' "},
      {"16:F.:", EmptyError, 3, "unexpected ':' expecting '#' "},
      {":F:", EmptyError, 1, "unexpected ':' expecting '#' "},
      {"1_6#FF#", EmptyError, 2, "unexpected '_' expecting '#' "},  // the error stays after the base
      {"16 #FF#", EmptyError, 3, "unexpected space expecting '#' "},
      {"abc", EmptyError, 1, "unexpected 'a' expecting '#' "},
  };
  for (const Failure& f : failures) {
    Parser p(f.input);
    BasedLiteralPieces out;
    EXPECT_EQ(basedNumberPart(p, out), f.res) << f.input;
    // Only an EmptyError promises the old position; after a ConsumedError just the error's column
    // and text are checked.
    if (f.res == EmptyError) {
      EXPECT_EQ(p.s.off, 0u) << f.input;
    }
    EXPECT_EQ(p.err.at.col, f.errorCol) << f.input;
    EXPECT_EQ(errorLine(p), f.error) << f.input;
  }
}

}  // namespace
}  // namespace corvane::parser
