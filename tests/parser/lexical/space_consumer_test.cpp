/*
 * Runs the trivia skippers on short inputs and checks where they stop and what they could still
 * have read. A case builds a Parser on its text, makes one call, then compares the outcome, the
 * state in p.s and the rendered hints or error. Offsets count bytes while columns count characters
 * and tab stops, so the two part ways on tabs and on text outside ASCII. Hints are checked as
 * closely as positions, because a token that fails next adds them to its own message.
 */
#include "parser/lexical/space_consumer.h"

#include <gtest/gtest.h>

#include "parser/kernel/token.h"
#include "parser/lexical/lexical_test_support.h"

namespace corvane::parser {
namespace {

using testing::errorLine;
using testing::firstHint;

constexpr const char* kAfterSpace = "\"--\", \"/*\", white space";

TEST(SpaceConsumer, SkipsTriviaAndHandsOnHintsByWhatCameLast) {
  struct Case {
    std::string input;
    Outcome res;
    uint32_t off, line, col;
    std::string hint;
  } cases[] = {
      {"", EmptyOk, 0, 1, 1, ""},
      {"a", EmptyOk, 0, 1, 1, ""},
      {"  a", ConsumedOk, 2, 1, 3, kAfterSpace},
      {"\ta", ConsumedOk, 1, 1, 9, kAfterSpace},
      {"\r\na", ConsumedOk, 2, 2, 1, kAfterSpace},
      {"\v\f x", ConsumedOk, 3, 1, 4, kAfterSpace},
      {"-- note\n  a", ConsumedOk, 10, 2, 3, kAfterSpace},
      {"--", ConsumedOk, 2, 1, 3, kAfterSpace},
      {"x --", EmptyOk, 0, 1, 1, ""},
      {"/* c */a", ConsumedOk, 7, 1, 8, ""},
      {"/**/x", ConsumedOk, 4, 1, 5, ""},
      {"/* a */ /* b */\nx", ConsumedOk, 16, 2, 1, kAfterSpace},
      {" -- a\n/* b\n\tc */x", ConsumedOk, 16, 3, 13, ""},
      {"/* /* */ */", ConsumedOk, 9, 1, 10, kAfterSpace},  // comments do not nest
      {"-- a /* b\nx", ConsumedOk, 10, 2, 1, kAfterSpace},
      {"-- a\r\nx", ConsumedOk, 6, 2, 1, kAfterSpace},
      {"\ra", ConsumedOk, 1, 2, 1, kAfterSpace},
      {"-- a\rx", ConsumedOk, 5, 2, 1, kAfterSpace},
      {" \r\r\n\rx", ConsumedOk, 5, 4, 1, kAfterSpace},
      {"/* a\rb */x", ConsumedOk, 9, 2, 5, ""},
      {"-- \xF0\x9F\x98\x80\tx\ny", ConsumedOk, 10, 2, 1, kAfterSpace},
      // Half a comment start is no comment.
      {"-a", EmptyOk, 0, 1, 1, ""},
      {"- ", EmptyOk, 0, 1, 1, ""},
      {"-", EmptyOk, 0, 1, 1, ""},
      {"/a", EmptyOk, 0, 1, 1, ""},
      {"/=", EmptyOk, 0, 1, 1, ""},
      {"/", EmptyOk, 0, 1, 1, ""},
      {"*/", EmptyOk, 0, 1, 1, ""},
      {" /", ConsumedOk, 1, 1, 2, kAfterSpace},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    EXPECT_EQ(spaceConsumer(p), c.res) << c.input;
    EXPECT_EQ(p.s.off, c.off) << c.input;
    EXPECT_EQ(p.s.line, c.line) << c.input;
    EXPECT_EQ(p.s.col, c.col) << c.input;
    EXPECT_EQ(firstHint(p), c.hint) << c.input;
    EXPECT_LE(p.h.n, 1) << c.input;
  }
}

TEST(SpaceConsumer, WhiteSpaceIsExactlyTheListedCharacters) {
  const char* const spaces[] = {"\u00A0", "\u1680", "\u2000", "\u2002", "\u200A", "\u202F", "\u205F", "\u3000"};
  for (const char* s : spaces) {
    // Three characters stand before the x, so the column must be 4 however many bytes each of them
    // takes.
    std::string text = std::string(s) + " " + s + "x";
    Parser p(text);
    EXPECT_EQ(spaceConsumer(p), ConsumedOk) << s;
    EXPECT_EQ(p.s.off, text.size() - 1) << s;
    EXPECT_EQ(p.s.col, 4u) << s;
  }
  const char* const others[] = {"\u200B", "\u0085", "\u2028", "\u2029", "\uFEFF", "\u00A1", "\u2010", "\xF0\x9F\x98\x80"};
  for (const char* s : others) {
    Parser p(s);
    EXPECT_EQ(spaceConsumer(p), EmptyOk) << s;
    EXPECT_EQ(p.s.off, 0u) << s;
  }
}

TEST(SpaceConsumer, UnclosedBlockCommentFailsAtTheEnd) {
  for (std::string input : {"/* x", "/*/", "/*", "  /* x\ny", "-- a\n/*"}) {
    Parser p(input);
    EXPECT_EQ(spaceConsumer(p), ConsumedError) << input;
    EXPECT_EQ(p.err.at.off, input.size()) << input;
    EXPECT_EQ(p.s.off, input.size()) << input;
    EXPECT_EQ(errorLine(p), "unexpected end of input expecting \"*/\" or character ") << input;
  }
  Parser p("  /* x\ny");
  spaceConsumer(p);
  EXPECT_EQ(p.err.at.line, 2u);
  EXPECT_EQ(p.err.at.col, 2u);
}

TEST(SpaceConsumer, HintsJoinTheNextTokensError) {
  // Static storage lets the lambda below use the token without capturing it.
  static const Token kSemicolon = makeToken(";");
  auto semicolonAfterSpace = [](std::string input) {
    Parser p(input);
    Seq seq(p);
    if (seq(spaceConsumer(p)) && !seq(matchToken(p, kSemicolon))) return errorLine(p);
    return std::string("no failure");
  };
  EXPECT_EQ(semicolonAfterSpace(" x"), "unexpected 'x' expecting \"--\", \"/*\", ';', or white space ");
  EXPECT_EQ(semicolonAfterSpace("-- c\nx"), "unexpected 'x' expecting \"--\", \"/*\", ';', or white space ");
  EXPECT_EQ(semicolonAfterSpace("/* c */x"), "unexpected 'x' expecting ';' ");
  EXPECT_EQ(semicolonAfterSpace("x"), "unexpected 'x' expecting ';' ");
}

TEST(SpaceConsumer, RunsOfAnyLengthInOneCall) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += "-- c\n/**/ \t";
  text += "x";
  Parser p(text);
  EXPECT_EQ(spaceConsumer(p), ConsumedOk);
  EXPECT_EQ(p.s.off, text.size() - 1);
  EXPECT_EQ(p.s.line, 100001u);
}

// The line end itself is left unread, whether CR or LF, so the line number stays 1. In "--\tx" the
// tab goes from column 3 to 9 and the x to 10.
TEST(LineComment, SkipsToTheLineEnd) {
  struct Case {
    std::string input;
    uint32_t off, col;
  } cases[] = {
      {"-- abcd\nmore", 7, 8},
      {"--", 2, 3},
      {"--\nx", 2, 3},
      {"-- a\rb\nc", 4, 5},
      {"-- a\r\nb", 4, 5},
      {"--- x -- y", 10, 11},
      {"--\tx", 4, 10},
      {"--\xF0\x9F\x98\x80", 6, 4},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    EXPECT_EQ(skipLineComment(p), ConsumedOk) << c.input;
    EXPECT_EQ(p.s.off, c.off) << c.input;
    EXPECT_EQ(p.s.line, 1u) << c.input;
    EXPECT_EQ(p.s.col, c.col) << c.input;
    EXPECT_EQ(firstHint(p), "character") << c.input;
  }
}

// The unexpected part is cut to the two characters that "--" would need, counted as characters and
// not bytes: two en dashes are quoted whole although they take six bytes.
TEST(LineComment, FailsWithoutConsumingWhereNoCommentStarts) {
  struct Case {
    std::string input, error;
  } cases[] = {
      {"-", "unexpected '-' expecting \"--\" "},
      {"-a", "unexpected \"-a\" expecting \"--\" "},
      {"", "unexpected end of input expecting \"--\" "},
      {"\u2013\u2013", "unexpected \"\u2013\u2013\" expecting \"--\" "},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    EXPECT_EQ(skipLineComment(p), EmptyError) << c.input;
    EXPECT_EQ(p.s.off, 0u);
    EXPECT_EQ(errorLine(p), c.error);
  }
}

TEST(WhiteSpaceRun, TakesTheWholeRunInOneStep) {
  Parser p(" \n\u3000\tx");
  EXPECT_EQ(skipWhiteSpaceRun(p), ConsumedOk);
  EXPECT_EQ(p.s.line, 2u);
  EXPECT_EQ(p.s.col, 9u);
  EXPECT_EQ(firstHint(p), "white space");
  Parser q("x");
  EXPECT_EQ(skipWhiteSpaceRun(q), EmptyError);
  EXPECT_EQ(errorLine(q), "unexpected 'x' expecting white space ");
}

}  // namespace
}  // namespace corvane::parser
