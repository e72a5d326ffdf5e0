/*
 * Scanners for delimited text are run on small inputs: block comments, quoted text, extended
 * identifiers and character literals. They stop right behind the closing mark and skip no space
 * before or after it. Each row starts a new Parser, and expectOutcome checks the outcome, the
 * position and the error against the row. The tables with a value then compare it, but only for
 * rows that expect success.
 */
#include <gtest/gtest.h>

#include <string>

#include "lexical_test_support.h"
#include "parser/lexical/char_literal.h"
#include "parser/lexical/delimited.h"

namespace corvane::parser {
namespace {

using testing::errorLine;

struct TextRun {
  std::string input;
  Outcome res;
  uint32_t line, col;  // after a success, or of the error
  std::string error;   // for failures
};

// The parser is taken by reference, so it is seen here after the scan, in whatever order a
// caller's arguments are evaluated.
void expectOutcome(Parser& p, Outcome got, const TextRun& c) {
  EXPECT_EQ(got, c.res) << c.input;
  // After a failure the position is that of the error record; the parser's own state is checked
  // separately below.
  const State& at = isOk(got) ? p.s : p.err.at;
  EXPECT_EQ(at.line, c.line) << c.input;
  EXPECT_EQ(at.col, c.col) << c.input;
  if (isOk(got)) {
    // A closed comment or literal cannot go on, so it must hand no expected items to the next
    // parser.
    EXPECT_TRUE(p.h.empty()) << c.input;
  } else {
    EXPECT_EQ(errorLine(p), c.error) << c.input;
  }
  if (got == EmptyError) {
    // An EmptyError must leave the start untouched, so that another alternative can be tried from
    // the same place.
    EXPECT_EQ(p.s.off, 0u) << c.input;
  }
  if (got == ConsumedError) {
    EXPECT_EQ(p.s.off, p.err.at.off) << c.input;  // the state where the step failed
  }
}

TEST(Delimited, BlockComments) {
  TextRun cases[] = {
      {"/**/", ConsumedOk, 1, 5, ""},
      {"/* a */ x", ConsumedOk, 1, 8, ""},
      {"/* /* */ */", ConsumedOk, 1, 9, ""},  // no nesting
      {"/***/", ConsumedOk, 1, 6, ""},
      {"/*\t*/", ConsumedOk, 1, 11, ""},
      {"/*\r\n*/", ConsumedOk, 2, 3, ""},
      {"/*\xF0\x9F\x98\x80*/", ConsumedOk, 1, 6, ""},
      {"/*/", ConsumedError, 1, 4, "unexpected end of input expecting \"*/\" or character "},
      {"/*", ConsumedError, 1, 3, "unexpected end of input expecting \"*/\" or character "},
      {"/* a\n", ConsumedError, 2, 1, "unexpected end of input expecting \"*/\" or character "},
      {"//", EmptyError, 1, 1, "unexpected \"//\" expecting \"/*\" "},
      {"/", EmptyError, 1, 1, "unexpected '/' expecting \"/*\" "},
      {"", EmptyError, 1, 1, "unexpected end of input expecting \"/*\" "},
  };
  for (const TextRun& c : cases) {
    Parser p(c.input);
    expectOutcome(p, skipBlockComment(p), c);
  }
}

TEST(Delimited, QuotedTextAndExtendedIdentifiers) {
  using Scan = Outcome (*)(Parser&, std::string_view&);
  // text is the content without its enclosing marks. For rows that fail it stays empty and is not
  // compared.
  struct Case {
    Scan scan;
    TextRun o;
    std::string text;
  } cases[] = {
      {quotedText, {"\"\"", ConsumedOk, 1, 3, ""}, ""},
      {quotedText, {"\"and\" ", ConsumedOk, 1, 6, ""}, "and"},
      {quotedText, {"\"a\"\"b\"", ConsumedOk, 1, 4, ""}, "a"},  // a doubled quote is no escape
      {quotedText, {"\"x\ny\"", ConsumedOk, 2, 3, ""}, "x\ny"},
      {quotedText, {"\"a\tb\"", ConsumedOk, 1, 11, ""}, "a\tb"},
      {quotedText, {"\"abc", ConsumedError, 1, 5, "unexpected end of input expecting '\"' "}, ""},
      {quotedText, {"a", EmptyError, 1, 1, "unexpected 'a' expecting '\"' "}, ""},
      {quotedText, {"", EmptyError, 1, 1, "unexpected end of input expecting '\"' "}, ""},
      {identifierWord, {"\\\\", ConsumedOk, 1, 3, ""}, ""},
      {identifierWord, {"\\a\\\\b\\", ConsumedOk, 1, 7, ""}, "a\\\\b"},  // a backslash written twice is text
      {identifierWord, {"\\end\\", ConsumedOk, 1, 6, ""}, "end"},
      {identifierWord, {"\\Foo Bar\\", ConsumedOk, 1, 10, ""}, "Foo Bar"},
      {identifierWord, {"\\a\nb\\", ConsumedOk, 2, 3, ""}, "a\nb"},
      {identifierWord, {"\\\xF0\x9F\x98\x80\\", ConsumedOk, 1, 4, ""}, "\xF0\x9F\x98\x80"},
      {identifierWord, {"\\", ConsumedError, 1, 2, "unexpected end of input expecting '\\' or character "}, ""},
      {identifierWord, {"a", EmptyError, 1, 1, "unexpected 'a' expecting '\\' "}, ""},
      {identifierWord, {" \\a\\", EmptyError, 1, 1, "unexpected space expecting '\\' "}, ""},
  };
  for (const Case& c : cases) {
    Parser p(c.o.input);
    std::string_view text;
    expectOutcome(p, c.scan(p, text), c.o);
    if (isOk(c.o.res)) {
      EXPECT_EQ(text, c.text);
    }
  }
}

// Exactly one character stands between the quotes, and it may be a quote itself. So "''" takes the
// second quote as the character and then lacks a closing one at column 3, while "'''" is complete.
// A tab in the middle moves from column 2 to 9, which puts the end at 10.
TEST(Delimited, CharacterLiterals) {
  struct Case {
    TextRun o;
    char32_t c;
  } cases[] = {
      {{"'a'", ConsumedOk, 1, 4, ""}, U'a'},
      {{"'''", ConsumedOk, 1, 4, ""}, U'\''},
      {{"'\n'", ConsumedOk, 2, 2, ""}, U'\n'},
      {{"'\t'", ConsumedOk, 1, 10, ""}, U'\t'},
      {{"'\xF0\x9F\x98\x80' x", ConsumedOk, 1, 4, ""}, U'\U0001F600'},
      {{"''", ConsumedError, 1, 3, "unexpected end of input expecting ''' "}, 0},
      {{"'ab'", ConsumedError, 1, 3, "unexpected 'b' expecting ''' "}, 0},
      {{"'", ConsumedError, 1, 2, "unexpected end of input expecting character "}, 0},
      {{"", EmptyError, 1, 1, "unexpected end of input expecting ''' "}, 0},
      {{"a", EmptyError, 1, 1, "unexpected 'a' expecting ''' "}, 0},
  };
  for (const Case& c : cases) {
    Parser p(c.o.input);
    char32_t got = 0;
    expectOutcome(p, charLiteralLexeme(p, got), c.o);
    if (isOk(c.o.res)) {
      EXPECT_EQ(got, c.c);
    }
  }
}

}  // namespace
}  // namespace corvane::parser
