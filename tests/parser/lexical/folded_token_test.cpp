#include <gtest/gtest.h>

#include <string>

#include "fixture.h"
#include "parser/lexical/folded_token.h"

namespace corvane::parser {
namespace {

using testing::errorLine;

TEST(FoldedToken, ConditionOperator) {
  struct Case {
    std::string input;
    Res res;
    std::string error;
  } cases[] = {
      {"?? x", COk, ""},
      {"???", COk, ""},
      {"?", EErr, "unexpected '?' expecting \"??\" "},
      {"?x", EErr, "unexpected \"?x\" expecting \"??\" "},
      {"x??", EErr, "unexpected \"x?\" expecting \"??\" "},
      {"", EErr, "unexpected end of input expecting \"??\" "},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    p.s.line = 4;
    p.s.col = 10;
    EXPECT_EQ(matchConditionOperator(p), c.res) << c.input;
    if (isOk(c.res)) {
      EXPECT_EQ(p.s.col, 12u);
      EXPECT_EQ(p.s.off, 2u);
    } else {
      EXPECT_EQ(p.s.off, 0u);
      EXPECT_EQ(errorLine(p), c.error) << c.input;
    }
  }
}

TEST(FoldedToken, LettersMatchInAnyCaseByFullFolding) {
  static const Token kEntity = makeToken("entity");
  static const Token kStrasse = makeToken("strasse");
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
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    std::string_view matched;
    EXPECT_EQ(matchTokenFolded(p, c.tok, c.tok.text, &matched), c.match ? COk : EErr) << c.input;
    if (c.match) {
      EXPECT_EQ(matched, c.input);  // the input's own characters
    }
  }
  EXPECT_TRUE(chunkMatchesFolded("\xC5\xBF" "ignal", "signal"));  // ſignal
  EXPECT_TRUE(chunkMatchesFolded("\xE2\x84\xAA" "ey", "key"));     // Kelvin sign
  EXPECT_TRUE(chunkMatchesFolded("\xC3\x9F", "ss"));
  EXPECT_FALSE(chunkMatchesFolded("\xC4\xB0" "f", "if"));          // İ folds to i and a dot above

  Parser p("ENTITYx");
  ASSERT_EQ(matchTokenFolded(p, kEntity, kEntity.text), COk);
  EXPECT_EQ(p.s.off, 6u);
  Parser q("architecture");
  EXPECT_EQ(matchTokenFolded(q, kEntity, kEntity.text), EErr);
  EXPECT_EQ(errorLine(q), "unexpected \"archit\" expecting \"entity\" ");
}

}  // namespace
}  // namespace corvane::parser
