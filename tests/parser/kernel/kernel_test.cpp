/*
 * Runs the parser kernel on small inputs and compares the results with exact outcomes, offsets and
 * rendered error lines. Each step reports whether it succeeded and whether it consumed input,
 * while the Parser carries the position and the latest error from one step to the next. Seq joins
 * steps, so that hints left by an empty success reach the error of a later step. The rendering
 * tests build ParseError values by hand and need no parser.
 */
#include <gtest/gtest.h>

#include "parser/kernel/parser.h"
#include "parser/kernel/render.h"
#include "parser/kernel/token.h"

namespace corvane::parser {
namespace {

// Builds each token once per thread and then finds it again by its text. The cache holds pointers,
// so a returned reference stays valid when the vector grows.
const Token& tok(std::string_view t) {
  static thread_local std::vector<std::unique_ptr<Token>> cache;
  for (auto& c : cache)
    if (c->text == t) return *c;
  cache.push_back(std::make_unique<Token>(makeToken(t)));
  return *cache.back();
}

std::string line(Parser& p) { return parseErrorLine(materialize(p.err, p.text)); }

// The lambda keeps only a view of the text, so the characters must outlive it; the callers pass
// string literals.
auto T(std::string_view t) {
  return [t](Parser& p) { return matchToken(p, tok(t)); };
}

TEST(Kernel, PositionsCountCodePointsTabStopsAndEveryLineEnd) {
  struct Case {
    std::string text;
    uint32_t line, col;
  } cases[] = {{"", 1, 1},          {"ab\tc", 1, 10},   {"\t", 1, 9},          {"1234567\t", 1, 9},
               {"12345678\t", 1, 17}, {"\r\nx", 2, 2},   {"\xF0\x9F\x98\x80", 1, 2}, {"x\n", 2, 1},
               {"\r\r", 3, 1},        {"a\rb", 2, 2},     {"\r\n\rx", 3, 2},        {"\n\r\n", 3, 1}};
  for (const Case& c : cases) {
    State s;
    // The length is in bytes while columns count code points: the four-byte character moves the
    // column by one.
    advance(s, c.text, static_cast<uint32_t>(c.text.size()));
    EXPECT_EQ(s.line, c.line) << c.text;
    EXPECT_EQ(s.col, c.col) << c.text;
  }
}

TEST(Kernel, TokenMatcherErrors) {
  // The unexpected part is as long as the wanted token where the input allows: "<=" against "< ="
  // shows "< ", while ":=" against ":" has just one character to show.
  struct Case {
    std::string token, input, rendered;
  } cases[] = {
      {":=", "=0", "unexpected \"=0\" expecting \":=\" "},
      {":=", ":", "unexpected ':' expecting \":=\" "},
      {":", "", "unexpected end of input expecting ':' "},
      {"<=", "< =", "unexpected \"< \" expecting \"<=\" "},
      {";", " ;", "unexpected space expecting ';' "},
      {")", "\xF0\x9F\x98\x80", "unexpected '\xF0\x9F\x98\x80' expecting ')' "},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    EXPECT_EQ(matchToken(p, tok(c.token)), EmptyError);
    // A failed match leaves the position alone, so another alternative can start from the same
    // place.
    EXPECT_EQ(p.s.off, 0u);
    EXPECT_EQ(line(p), c.rendered) << c.token << " on " << c.input;
  }
  Parser p("((");
  EXPECT_EQ(matchToken(p, tok("(")), ConsumedOk);
  EXPECT_EQ(p.s.col, 2u);
}

TEST(Kernel, AlternativesMergeAtEqualPositionsAndFartherWins) {
  Parser p("x");
  // All three fail at offset 0, so their expectations are joined, and they are listed in sorted
  // order rather than in the order tried.
  EXPECT_EQ(alt(p, T("a"), T("b"), T(";")), EmptyError);
  EXPECT_EQ(line(p), "unexpected 'x' expecting ';', 'a', or 'b' ");

  // A consumed failure farther in the text wins over the empty one.
  Parser q("ax");
  // On "ax" this takes the a and then fails at offset 1, which makes it a consumed failure.
  auto ab = [](Parser& p) {
    Seq seq(p);
    if (!seq(matchToken(p, tok("a")))) return seq.fail();
    if (!seq(matchToken(p, tok("b")))) return seq.fail();
    return seq.ok();
  };
  EXPECT_EQ(alt(q, T("c"), ab), ConsumedError);
  EXPECT_EQ(line(q), "unexpected 'x' expecting 'b' ");
  EXPECT_EQ(q.err.at.off, 1u);

  // A backtracked error keeps its position and beats a nearer one.
  Parser r("ax");
  // attempt goes back to offset 0 and makes the failure an empty one, so alt still tries "c". The
  // error stays at offset 1 and therefore beats the one "c" gives at offset 0.
  EXPECT_EQ(alt(r, [&](Parser& p) { return attempt(p, ab); }, T("c")), EmptyError);
  EXPECT_EQ(r.s.off, 0u);
  EXPECT_EQ(line(r), "unexpected 'x' expecting 'b' ");
}

TEST(Kernel, EmptySuccessAfterFailedAlternativeCarriesHints) {
  Parser p("x");
  auto optA = [](Parser& p) { return optional(p, T("a")); };
  Seq seq(p);
  // optional succeeds without input but leaves 'a' as a hint, which the failure of ";" at the same
  // position takes up.
  ASSERT_TRUE(seq(optA(p)));
  EXPECT_FALSE(seq(matchToken(p, tok(";"))));
  EXPECT_EQ(seq.fail(), EmptyError);
  EXPECT_EQ(line(p), "unexpected 'x' expecting ';' or 'a' ");
}

TEST(Kernel, ConsumedStepThenEmptyFailureIsConsumedAndTakesHints) {
  Parser p("ax");
  Seq seq(p);
  ASSERT_TRUE(seq(matchToken(p, tok("a"))));
  ASSERT_TRUE(seq(optional(p, T("b"))));
  // This match itself consumes nothing, but the sequence has already taken the a, so seq.fail()
  // reports a consumed error.
  EXPECT_FALSE(seq(matchToken(p, tok("c"))));
  EXPECT_EQ(seq.fail(), ConsumedError);
  EXPECT_EQ(line(p), "unexpected 'x' expecting 'b' or 'c' ");
}

TEST(Kernel, LabelRules) {
  static const ItemId kTerm = internLabel("term");
  {  // empty failure: expected becomes the label
    Parser p("x");
    EXPECT_EQ(label(p, kTerm, T("a")), EmptyError);
    EXPECT_EQ(line(p), "unexpected 'x' expecting term ");
  }
  {  // empty success: newest hint becomes the label
    Parser p("x");
    Seq seq(p);
    // The label replaces the hint 'a' from inside it; the ';' comes from outside and keeps its own
    // name.
    ASSERT_TRUE(seq(label(p, kTerm, [](Parser& p) { return optional(p, T("a")); })));
    seq(matchToken(p, tok(";")));
    EXPECT_EQ(line(p), "unexpected 'x' expecting ';' or term ");
  }
  {  // consumed success: newest hint becomes "the rest of" the label
    Parser p("ax");
    auto aThenOptB = [](Parser& p) {
      Seq seq(p);
      if (!seq(matchToken(p, tok("a"))) || !seq(optional(p, T("b")))) return seq.fail();
      return seq.ok();
    };
    Seq seq(p);
    // Input was consumed inside the label, so the open 'b' is shown as the rest of the term, not
    // as a whole term.
    ASSERT_TRUE(seq(label(p, kTerm, aThenOptB)));
    seq(matchToken(p, tok(";")));
    EXPECT_EQ(line(p), "unexpected 'x' expecting ';' or the rest of term ");
  }
  {  // consumed failure passes unchanged
    Parser p("ax");
    auto ab = [](Parser& p) {
      Seq seq(p);
      if (!seq(matchToken(p, tok("a"))) || !seq(matchToken(p, tok("b")))) return seq.fail();
      return seq.ok();
    };
    EXPECT_EQ(label(p, kTerm, ab), ConsumedError);
    EXPECT_EQ(line(p), "unexpected 'x' expecting 'b' ");
  }
}

TEST(Kernel, LookAheadAndManyAndEndOfInput) {
  Parser p("aab");
  // A successful lookAhead gives back what it read, so many starts at offset 0 again and takes
  // both a's.
  EXPECT_EQ(lookAhead(p, T("a")), EmptyOk);
  EXPECT_EQ(p.s.off, 0u);
  EXPECT_EQ(many(p, T("a")), ConsumedOk);
  EXPECT_EQ(p.s.off, 2u);
  EXPECT_EQ(endOfInput(p), EmptyError);
  EXPECT_EQ(line(p), "unexpected 'b' expecting end of input ");
}

TEST(Render, ItemsAndLists) {
  ParseError e;
  e.unexpected = ErrorItem{ItemKind::Token, "x"};
  e.expected = {{ItemKind::Token, ";"}, {ItemKind::Label, "identifier"}, {ItemKind::EndOfInput, ""}};
  EXPECT_EQ(parseErrorText(e), "unexpected 'x'\nexpecting ';', end of input, or identifier\n");
  EXPECT_EQ(parseErrorLine(e), "unexpected 'x' expecting ';', end of input, or identifier ");

  // A lone special character gets a bare name, but within a longer token it is shown in angle
  // brackets. "\r\n" has a name of its own only when it is the whole token.
  struct Case {
    std::string token, text;
  } items[] = {{"\n", "newline"}, {" ", "space"}, {"a", "'a'"}, {"\r\n", "crlf newline"}, {"\x7f", "delete"},
               {"\xC2\xA0", "non-breaking space"}, {"ab", "\"ab\""}, {"\t", "tab"},
               {"a\tb \x7f\xC2\xA0\r\n\xC3\xA9", "\"a<tab>b <delete><non-breaking space><carriage return><newline>\xC3\xA9\""}};
  for (const Case& c : items) EXPECT_EQ(errorItemText({ItemKind::Token, c.token}), c.text);

  ParseError none;
  EXPECT_EQ(parseErrorLine(none), "unknown parse error ");
  none.isMessage = true;
  EXPECT_EQ(parseErrorLine(none), "unknown fancy parse error ");
  ParseError msgs;
  msgs.isMessage = true;
  // Messages are sorted too, and a control character inside one is passed through as it is.
  msgs.messages = {"thing", "arch top\rtermconsume"};
  EXPECT_EQ(parseErrorLine(msgs), "arch top\rtermconsume thing ");
  ParseError two;
  // The repeated 'a' is listed once.
  two.expected = {{ItemKind::Token, "b"}, {ItemKind::Token, "a"}, {ItemKind::Token, "a"}};
  EXPECT_EQ(parseErrorLine(two), "expecting 'a' or 'b' ");
}

TEST(Render, ReservedWordLabelEscapesNonAscii) {
  EXPECT_EQ(reservedWordLabelText("Entity"), "reserved word \"Entity\"");
  // The two bytes are code point 233, written in decimal; "\&" ends the escape so that the
  // following 1 isn't read as part of the number. The C++ literal is split for a similar reason:
  // \xA9 would otherwise take in "1a".
  EXPECT_EQ(reservedWordLabelText("\xC3\xA9" "1a"), "reserved word \"\\233\\&1a\"");
}

}  // namespace
}  // namespace corvane::parser
