/*
 * Checks the scanner that takes one piece of trivia and the skipper that repeats it until none is
 * left. The scanner fails without consuming where no trivia starts, while the skipper treats the
 * same spot as success and keeps the expectation as a hint.
 */
#include <gtest/gtest.h>

#include "parser/lexical/lexical_test_support.h"
#include "parser/lexical/trivia.h"

namespace corvane::parser {
namespace {

using testing::errorLine;

// One piece is a whole run of white space or a single comment. A line comment ends before its line
// feed, so "-- c ; end\nx" stops at byte 10. An empty error field means that the message is not
// checked.
TEST(Trivia, ScanTakesOnePieceOrFailsEmptyExpectingTrivia) {
  struct Case {
    std::string input;
    Outcome result;
    uint32_t endOff;
    std::string error;
  } cases[] = {
      {"", EmptyError, 0, "unexpected end of input expecting \"--\", \"/*\", or white space "},
      {"-a", EmptyError, 0, "unexpected \"-a\" expecting \"--\", \"/*\", or white space "},
      {"/", EmptyError, 0, "unexpected '/' expecting \"--\", \"/*\", or white space "},
      {"*/", EmptyError, 0, "unexpected \"*/\" expecting \"--\", \"/*\", or white space "},
      {"\xE2\x80\xA8", EmptyError, 0, ""},  // U+2028
      {"\xE2\x80\xA9", EmptyError, 0, ""},  // U+2029
      {"\xC2\x85", EmptyError, 0, ""},      // U+0085
      {"   a", ConsumedOk, 3, ""},
      {"\xE3\x80\x80\xC2\xA0 x", ConsumedOk, 6, ""},  // U+3000, U+00A0
      {"\t\v\f\r\n x", ConsumedOk, 6, ""},
      {"-- c ; end\nx", ConsumedOk, 10, ""},
      {"--", ConsumedOk, 2, ""},
      {"/**/x", ConsumedOk, 4, ""},
      {"/* a\n*/ x", ConsumedOk, 7, ""},
      {"/* a", ConsumedError, 4, "unexpected end of input expecting \"*/\" or character "},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    EXPECT_EQ(scanTrivia(p), c.result) << c.input;
    EXPECT_EQ(p.s.off, c.endOff) << c.input;
    if (!c.error.empty()) {
      EXPECT_EQ(errorLine(p), c.error) << c.input;
    }
  }
}

TEST(Trivia, SkipTakesEveryPieceAndHandsOnWhatItExpected) {
  Parser p("-- one\n-- two\n  /* three */x");
  EXPECT_EQ(skipTrivia(p), ConsumedOk);
  EXPECT_EQ(p.text.substr(p.s.off), "x");
  EXPECT_EQ(p.s.line, 3u);
  EXPECT_EQ(p.s.col, 14u);

  // After white space: "white space", then what the final attempt expected.
  Parser q("   a");
  EXPECT_EQ(skipTrivia(q), ConsumedOk);
  EXPECT_EQ(q.h.n, 2);
  // A hint set cannot be rendered alone, so it is put into an Err with nothing unexpected, and the
  // line starts at "expecting".
  EXPECT_EQ(parseErrorLine(materialize(Err{q.s, false, {}, q.h.first, 0, {}}, q.text)), "expecting white space ");
  EXPECT_EQ(parseErrorLine(materialize(Err{q.s, false, {}, q.h.rest, 0, {}}, q.text)),
            "expecting \"--\", \"/*\", or white space ");

  Parser e("");
  EXPECT_EQ(skipTrivia(e), EmptyOk);
  EXPECT_EQ(e.h.n, 1);

  Parser open("  /* never closed");
  EXPECT_EQ(skipTrivia(open), ConsumedError);
  EXPECT_TRUE(open.atEnd());
}

TEST(Trivia, ATabAtColumnThreeMovesToColumnNine) {
  Parser p("ab\tc");
  p.s = State{2, 1, 3};
  EXPECT_EQ(scanTrivia(p), ConsumedOk);
  EXPECT_EQ(p.s.col, 9u);
}

}  // namespace
}  // namespace corvane::parser
