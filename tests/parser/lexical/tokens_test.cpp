/*
 * Checks bare token matching, the fixed failure messages, labels and the table of keyword texts.
 * Matching is all or nothing and stops right behind the token, leaving trivia to the space
 * consumer. The error checks go through errorLine, which renders what the parser recorded.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "lexical_test_support.h"
#include "parser/lexical/keyword_texts.h"
#include "parser/lexical/labels.h"
#include "parser/lexical/tokens.h"

namespace corvane::parser {
namespace {

using testing::errorLine;

// On a mismatch as many characters as the token has are quoted, fewer at the end of the text: "<
// =" against "<=" reports "< ". The emoji counts as one character although it takes four bytes.
TEST(Tokens, MatchConsumesTheWholeTokenOrNothing) {
  struct Case {
    Tok tok;
    std::string input;
    Res res;
    uint32_t col;  // after a success
    std::string error;
  } cases[] = {
      {Tok::Semicolon, ";x", COk, 2, ""},
      {Tok::Colon, ":=", COk, 2, ""},  // telling ":" from ":=" is the grammar's business
      {Tok::Arrow, "=>1", COk, 3, ""},
      {Tok::Box, "<>", COk, 3, ""},
      {Tok::Semicolon, ";\nx", COk, 2, ""},  // the line feed is left for the space consumer
      {Tok::Semicolon, "x;", EErr, 0, "unexpected 'x' expecting ';' "},
      {Tok::Semicolon, " ;", EErr, 0, "unexpected space expecting ';' "},
      {Tok::Colon, "", EErr, 0, "unexpected end of input expecting ':' "},
      {Tok::LessEqual, "<", EErr, 0, "unexpected '<' expecting \"<=\" "},
      {Tok::LessEqual, "< =", EErr, 0, "unexpected \"< \" expecting \"<=\" "},
      {Tok::ColonEqual, "=0", EErr, 0, "unexpected \"=0\" expecting \":=\" "},
      {Tok::Arrow, "= >", EErr, 0, "unexpected \"= \" expecting \"=>\" "},
      {Tok::Box, "< >", EErr, 0, "unexpected \"< \" expecting \"<>\" "},
      {Tok::RBracket, ")", EErr, 0, "unexpected ')' expecting ']' "},
      {Tok::RParen, "\xF0\x9F\x98\x80)", EErr, 0, "unexpected '\xF0\x9F\x98\x80' expecting ')' "},
      {Tok::Hash, "\t#", EErr, 0, "unexpected tab expecting '#' "},
      {Tok::Quote, "'", EErr, 0, "unexpected ''' expecting '\"' "},
      {Tok::Tick, "\"", EErr, 0, "unexpected '\"' expecting ''' "},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    p.s.line = 3;
    p.s.col = 1;
    EXPECT_EQ(matchTok(p, c.tok), c.res) << c.input;
    if (isOk(c.res)) {
      EXPECT_EQ(p.s.line, 3u) << c.input;
      EXPECT_EQ(p.s.col, c.col) << c.input;
      EXPECT_TRUE(p.h.empty());
    } else {
      EXPECT_EQ(p.s.off, 0u) << c.input;
      EXPECT_EQ(p.err.at.col, 1u) << c.input;
      EXPECT_EQ(errorLine(p), c.error) << c.input;
    }
  }
}

// These parsers fail whatever the input is, and the message mentions neither the text found nor
// anything expected.
TEST(Tokens, ExplicitFailuresCarryOnlyTheirMessage) {
  struct Case {
    Res (*fail)(Parser&);
    std::string text;
  } cases[] = {
      {failThing, "thing "},
      {failNoTermConsume, "no term consume "},
      {failArchTopTermConsume, "arch top termconsume "},
  };
  for (const Case& c : cases) {
    for (std::string input : {"", "begin"}) {
      Parser p(input);
      EXPECT_EQ(c.fail(p), EErr);
      EXPECT_EQ(p.s.off, 0u);
      EXPECT_EQ(errorLine(p), c.text);
    }
  }
}

TEST(Tokens, StatementLabelReplacesWhatTheAlternativesExpected) {
  Parser p(")");
  auto statement = [](Parser& q) { return alt(q, [](Parser& r) { return matchTok(r, Tok::Semicolon); },
                                              [](Parser& r) { return matchTok(r, Tok::LParen); }); };
  // The label takes the place of both ';' and '(' in the expected list, while the unexpected ')'
  // stays as it was.
  EXPECT_EQ(label(p, labelItem(Label::ArchitectureBodyStatement), statement), EErr);
  EXPECT_EQ(errorLine(p), "unexpected ')' expecting Architecture body statement ");
}

TEST(Tokens, KeywordTextsAreDistinctLowerCaseWords) {
  std::set<std::string_view> seen;
  for (std::string_view text : kKeywordTexts) {
    // insert reports false in its second member when the text is already in the set, which exposes
    // a duplicate.
    EXPECT_TRUE(seen.insert(text).second) << text;
    for (char c : text) EXPECT_TRUE((c >= 'a' && c <= 'z') || c == '_' || c == '?') << text;
  }
  // The question mark belongs to the keyword's text, which is why the loop above admits that
  // character.
  EXPECT_EQ(keywordText(Kw::CaseQuestion), "case?");
  EXPECT_EQ(keywordText(Kw::AppendMode), "append_mode");
  EXPECT_EQ(keywordText(Kw::Out), "out");
}

}  // namespace
}  // namespace corvane::parser
