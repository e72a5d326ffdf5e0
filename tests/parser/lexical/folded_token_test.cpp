/*
 * matchTokenFolded is checked first on a symbol without letters, then on words in mixed case and
 * with letters beyond ASCII. It takes as many characters as the token has, folds them and compares
 * the result. A match moves past those characters and leaves the space after them; a mismatch
 * leaves the offset alone and reports the characters taken as unexpected.
 */
#include <gtest/gtest.h>

#include <string>

#include "lexical_test_support.h"
#include "parser/lexical/folded_token.h"
#include "parser/lexical/punctuation.h"

namespace corvane::parser {
namespace {

using testing::errorLine;

TEST(FoldedToken, ConditionOperator) {
  struct Case {
    std::string input;
    Outcome res;
    std::string error;
  } cases[] = {
      {"?? x", ConsumedOk, ""},
      {"???", ConsumedOk, ""},
      {"?", EmptyError, "unexpected '?' expecting \"??\" "},
      {"?x", EmptyError, "unexpected \"?x\" expecting \"??\" "},
      {"x??", EmptyError, "unexpected \"x?\" expecting \"??\" "},
      {"", EmptyError, "unexpected end of input expecting \"??\" "},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    p.s.line = 4;
    p.s.col = 10;
    EXPECT_EQ(matchTokenFolded(p, token(Tok::QuestionQuestion)), c.res) << c.input;
    if (isOk(c.res)) {
      EXPECT_EQ(p.s.col, 12u);
      EXPECT_EQ(p.s.off, 2u);
    } else {
      EXPECT_EQ(p.s.off, 0u);
      EXPECT_EQ(errorLine(p), c.error) << c.input;
    }
  }
}

// Folding can change the length. The token "strasse" asks for seven characters; with only six
// left, all are taken and the sharp s folds to "ss", which makes seven.
TEST(FoldedToken, LettersMatchInAnyCaseByFullFolding) {
  static const Token kEntity = makeToken("entity");
  static const Token kStrasse = makeToken("strasse");
  static const Token kSignal = makeToken("signal");
  struct Case {
    const Token& tok;
    std::string input;
    bool match;
  } cases[] = {
      {kEntity, "ENTITY", true},
      {kEntity, "EnTiTy", true},
      {kEntity, "\xC5\xBF", false},                  // long s alone is one character: too short
      {kEntity, "entit\xC5\xBF", false},
      {kStrasse, "\xC5\xBFtra\xC3\x9F" "e", true},    // ſtraße: the whole (shorter) rest is taken
      {kStrasse, "stra\xC3\x9F" "e;", false},          // seven characters taken: "straße;"
      {kEntity, "entitx", false},
      {kSignal, "\xC5\xBFIGNAL", true},  // long s folds to s
      {kEntity, "\xC4\xB0ntity", false},  // İ folds to i and a dot above
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    std::string_view matched;
    EXPECT_EQ(matchTokenFolded(p, c.tok, &matched), c.match ? ConsumedOk : EmptyError) << c.input;
    if (c.match) {
      EXPECT_EQ(matched, c.input);  // the input's own characters
    }
  }
  // No word boundary is asked for: six characters match and the "x" is left. A mismatch likewise
  // quotes six characters, "archit".
  Parser p("ENTITYx");
  ASSERT_EQ(matchTokenFolded(p, kEntity), ConsumedOk);
  EXPECT_EQ(p.s.off, 6u);
  Parser q("architecture");
  EXPECT_EQ(matchTokenFolded(q, kEntity), EmptyError);
  EXPECT_EQ(errorLine(q), "unexpected \"archit\" expecting \"entity\" ");
}

}  // namespace
}  // namespace corvane::parser
