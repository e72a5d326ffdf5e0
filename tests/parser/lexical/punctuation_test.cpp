/*
 * Checks how punctuation tokens match, what the explicit failures and a statement label report,
 * and that the keyword texts are well formed. A token either matches whole or leaves the input
 * where it was, and its error always sits at the token's start.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "lexical_test_support.h"
#include "parser/lexical/keyword_texts.h"
#include "parser/lexical/labels.h"
#include "parser/lexical/punctuation.h"

namespace corvane::parser {
namespace {

using testing::errorLine;

// The message quotes as many input characters as the token has, or fewer if the input ends: for
// "<=" the input "< =" is reported as "< ", but "<" alone as '<'. One character stands in single
// quotes, two in double quotes.
TEST(Tokens, MatchConsumesTheWholeTokenOrNothing) {
  struct Case {
    Tok tok;
    std::string input;
    Outcome res;
    uint32_t col;  // after a success
    std::string error;
  } cases[] = {
      {Tok::Semicolon, ";x", ConsumedOk, 2, ""},
      {Tok::Colon, ":=", ConsumedOk, 2, ""},  // telling ":" from ":=" is the grammar's business
      {Tok::Arrow, "=>1", ConsumedOk, 3, ""},
      {Tok::Box, "<>", ConsumedOk, 3, ""},
      {Tok::Semicolon, ";\nx", ConsumedOk, 2, ""},  // the line feed is left for the space consumer
      {Tok::Semicolon, "x;", EmptyError, 0, "unexpected 'x' expecting ';' "},
      {Tok::Semicolon, " ;", EmptyError, 0, "unexpected space expecting ';' "},
      {Tok::Colon, "", EmptyError, 0, "unexpected end of input expecting ':' "},
      {Tok::LessEqual, "<", EmptyError, 0, "unexpected '<' expecting \"<=\" "},
      {Tok::LessEqual, "< =", EmptyError, 0, "unexpected \"< \" expecting \"<=\" "},
      {Tok::ColonEqual, "=0", EmptyError, 0, "unexpected \"=0\" expecting \":=\" "},
      {Tok::Arrow, "= >", EmptyError, 0, "unexpected \"= \" expecting \"=>\" "},
      {Tok::Box, "< >", EmptyError, 0, "unexpected \"< \" expecting \"<>\" "},
      {Tok::RBracket, ")", EmptyError, 0, "unexpected ')' expecting ']' "},
      {Tok::RParen, "\xF0\x9F\x98\x80)", EmptyError, 0, "unexpected '\xF0\x9F\x98\x80' expecting ')' "},
      {Tok::Hash, "\t#", EmptyError, 0, "unexpected tab expecting '#' "},
      {Tok::Quote, "'", EmptyError, 0, "unexpected ''' expecting '\"' "},
      {Tok::Tick, "\"", EmptyError, 0, "unexpected '\"' expecting ''' "},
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
      // Holds even when only the second character differs, as with "= >" for "=>".
      EXPECT_EQ(p.err.at.col, 1u) << c.input;
      EXPECT_EQ(errorLine(p), c.error) << c.input;
    }
  }
}

// The message is the same for empty input and for "begin", so it does not depend on the next
// character.
TEST(Tokens, ExplicitFailuresCarryOnlyTheirMessage) {
  struct Case {
    Outcome (*fail)(Parser&);
    std::string text;
  } cases[] = {
      {failThing, "thing "},
      {failNoTermConsume, "no term consume "},
      {failArchTopTermConsume, "arch top termconsume "},
  };
  for (const Case& c : cases) {
    for (std::string input : {"", "begin"}) {
      Parser p(input);
      EXPECT_EQ(c.fail(p), EmptyError);
      EXPECT_EQ(p.s.off, 0u);
      EXPECT_EQ(errorLine(p), c.text);
    }
  }
}

// Both alternatives fail without consuming, and would otherwise put ';' and '(' in the message;
// the label's text takes the place of both.
TEST(Tokens, StatementLabelReplacesWhatTheAlternativesExpected) {
  Parser p(")");
  auto statement = [](Parser& q) { return alt(q, [](Parser& r) { return matchTok(r, Tok::Semicolon); },
                                              [](Parser& r) { return matchTok(r, Tok::LParen); }); };
  EXPECT_EQ(label(p, labelItem(Label::ArchitectureBodyStatement), statement), EmptyError);
  EXPECT_EQ(errorLine(p), "unexpected ')' expecting Architecture body statement ");
}

TEST(Tokens, KeywordTextsAreDistinctLowerCaseWords) {
  std::set<std::string_view> seen;
  for (std::string_view text : kKeywordTexts) {
    EXPECT_TRUE(seen.insert(text).second) << text;
    // '_' and '?' are allowed for texts such as "append_mode" and "case?".
    for (char c : text) EXPECT_TRUE((c >= 'a' && c <= 'z') || c == '_' || c == '?') << text;
  }
  // The loop sees only the texts; these three lines tie enumerators to them.
  EXPECT_EQ(keywordText(Kw::CaseQuestion), "case?");
  EXPECT_EQ(keywordText(Kw::AppendMode), "append_mode");
  EXPECT_EQ(keywordText(Kw::Out), "out");
}

}  // namespace
}  // namespace corvane::parser
