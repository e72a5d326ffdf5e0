#include <gtest/gtest.h>

#include <string>

#include "lexical_test_support.h"
#include "parser/lexical/char_literal.h"
#include "parser/lexical/delimited.h"

namespace corvane::parser {
namespace {

using testing::errorLine;

struct Outcome {
  std::string input;
  Res res;
  uint32_t line, col;  // after a success, or of the error
  std::string error;   // for failures
};

void expectOutcome(Parser& p, Res got, const Outcome& c) {
  EXPECT_EQ(got, c.res) << c.input;
  const State& at = isOk(got) ? p.s : p.err.at;
  EXPECT_EQ(at.line, c.line) << c.input;
  EXPECT_EQ(at.col, c.col) << c.input;
  if (isOk(got)) {
    EXPECT_TRUE(p.h.empty()) << c.input;
  } else {
    EXPECT_EQ(errorLine(p), c.error) << c.input;
  }
  if (got == EErr) {
    EXPECT_EQ(p.s.off, 0u) << c.input;
  }
  if (got == CErr) {
    EXPECT_EQ(p.s.off, p.err.at.off) << c.input;  // the state where the step failed
  }
}

TEST(Delimited, BlockComments) {
  Outcome cases[] = {
      {"/**/", COk, 1, 5, ""},
      {"/* a */ x", COk, 1, 8, ""},
      {"/* /* */ */", COk, 1, 9, ""},  // no nesting
      {"/***/", COk, 1, 6, ""},
      {"/*\t*/", COk, 1, 11, ""},
      {"/*\r\n*/", COk, 2, 3, ""},
      {"/*\xF0\x9F\x98\x80*/", COk, 1, 6, ""},
      {"/*/", CErr, 1, 4, "unexpected end of input expecting \"*/\" or character "},
      {"/*", CErr, 1, 3, "unexpected end of input expecting \"*/\" or character "},
      {"/* a\n", CErr, 2, 1, "unexpected end of input expecting \"*/\" or character "},
      {"//", EErr, 1, 1, "unexpected \"//\" expecting \"/*\" "},
      {"/", EErr, 1, 1, "unexpected '/' expecting \"/*\" "},
      {"", EErr, 1, 1, "unexpected end of input expecting \"/*\" "},
  };
  for (const Outcome& c : cases) {
    Parser p(c.input);
    expectOutcome(p, skipBlockComment(p), c);
  }
}

TEST(Delimited, QuotedTextAndExtendedIdentifiers) {
  using Scan = Res (*)(Parser&, std::string_view&);
  struct Case {
    Scan scan;
    Outcome o;
    std::string text;
  } cases[] = {
      {quotedText, {"\"\"", COk, 1, 3, ""}, ""},
      {quotedText, {"\"and\" ", COk, 1, 6, ""}, "and"},
      {quotedText, {"\"a\"\"b\"", COk, 1, 4, ""}, "a"},  // a doubled quote is no escape
      {quotedText, {"\"x\ny\"", COk, 2, 3, ""}, "x\ny"},
      {quotedText, {"\"a\tb\"", COk, 1, 11, ""}, "a\tb"},
      {quotedText, {"\"abc", CErr, 1, 5, "unexpected end of input expecting '\"' "}, ""},
      {quotedText, {"a", EErr, 1, 1, "unexpected 'a' expecting '\"' "}, ""},
      {quotedText, {"", EErr, 1, 1, "unexpected end of input expecting '\"' "}, ""},
      {identifierWord, {"\\\\", COk, 1, 3, ""}, ""},
      {identifierWord, {"\\a\\\\b\\", COk, 1, 7, ""}, "a\\\\b"},  // a backslash written twice is text
      {identifierWord, {"\\end\\", COk, 1, 6, ""}, "end"},
      {identifierWord, {"\\Foo Bar\\", COk, 1, 10, ""}, "Foo Bar"},
      {identifierWord, {"\\a\nb\\", COk, 2, 3, ""}, "a\nb"},
      {identifierWord, {"\\\xF0\x9F\x98\x80\\", COk, 1, 4, ""}, "\xF0\x9F\x98\x80"},
      {identifierWord, {"\\", CErr, 1, 2, "unexpected end of input expecting '\\' or character "}, ""},
      {identifierWord, {"a", EErr, 1, 1, "unexpected 'a' expecting '\\' "}, ""},
      {identifierWord, {" \\a\\", EErr, 1, 1, "unexpected space expecting '\\' "}, ""},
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

TEST(Delimited, CharacterLiterals) {
  struct Case {
    Outcome o;
    char32_t c;
  } cases[] = {
      {{"'a'", COk, 1, 4, ""}, U'a'},
      {{"'''", COk, 1, 4, ""}, U'\''},
      {{"'\n'", COk, 2, 2, ""}, U'\n'},
      {{"'\t'", COk, 1, 10, ""}, U'\t'},
      {{"'\xF0\x9F\x98\x80' x", COk, 1, 4, ""}, U'\U0001F600'},
      {{"''", CErr, 1, 3, "unexpected end of input expecting ''' "}, 0},
      {{"'ab'", CErr, 1, 3, "unexpected 'b' expecting ''' "}, 0},
      {{"'", CErr, 1, 2, "unexpected end of input expecting character "}, 0},
      {{"", EErr, 1, 1, "unexpected end of input expecting ''' "}, 0},
      {{"a", EErr, 1, 1, "unexpected 'a' expecting ''' "}, 0},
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
