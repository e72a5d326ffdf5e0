/*
 * Runs the list parsers over short inputs and compares the outcome, the items read and the
 * resulting message. A row goes from checkListCases to runList, which runs the list with word as
 * its item parser and then matches a closing token. That last match is needed because a list that
 * succeeds reports nothing itself: what it could still have taken shows only in the error of the
 * token after it. The quoted piece test does the same in its own loop, with "(" as the token.
 */
#include "parser/lexical/lists.h"

#include <gtest/gtest.h>

#include "parser/lexical/delimited.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/lexical_test_support.h"
#include "parser/lexical/word.h"

namespace corvane::parser {
namespace {

using testing::errorLine;

// An item lexeme: one word and the space after it.
Outcome word(Parser& p, std::string_view& out) {
  Seq seq(p);
  if (!seq(wordText(p, out))) return seq.fail();
  if (!seq(spaceConsumer(p))) return seq.fail();
  return seq.ok();
}

// The list, then a ")" the caller expects; the error of the ")" shows the hints the list left.
struct TextRun {
  // Outcome of the list alone; a ")" that fails to match afterwards shows only in error.
  Outcome res;
  std::vector<std::string_view> items;
  std::string error;
};

template <class List>
TextRun runList(std::string_view input, List list) {
  static const Token kClose = makeToken(")");
  Parser p(input);
  TextRun o;
  o.res = list(p, o.items, word);
  if (isOk(o.res)) {
    Seq seq(p);
    // Passing the list's outcome to Seq before the ")" lets its hints join the error: for "a,b"
    // the message names ',' beside ')'. The result needs no check, since isOk already held.
    seq(o.res);
    if (!seq(matchToken(p, kClose))) o.error = errorLine(p);
  } else {
    o.error = errorLine(p);
  }
  // p ends here while o.items still holds views, so the input passed in has to outlive the
  // returned TextRun.
  return o;
}

auto commaListOf = [](Parser& p, std::vector<std::string_view>& out, auto item) { return commaList(p, out, item); };
auto nonEmptyCommaListOf = [](Parser& p, std::vector<std::string_view>& out, auto item) {
  return nonEmptyCommaList(p, out, item);
};
auto semicolonListOf = [](Parser& p, std::vector<std::string_view>& out, auto item) {
  return semicolonList(p, out, item);
};

struct ListCase {
  std::string input;
  Outcome res;
  std::vector<std::string_view> items;
  std::string error;
};

template <class List>
void checkListCases(const std::vector<ListCase>& cases, List list) {
  for (const ListCase& c : cases) {
    TextRun o = runList(c.input, list);
    EXPECT_EQ(o.res, c.res) << c.input;
    EXPECT_EQ(o.items, c.items) << c.input;
    EXPECT_EQ(o.error, c.error) << c.input;
  }
}

// Expected after a comma with white space behind it, as in "a, )": more space or a comment could
// still follow, so those join the word's '_' and letter. For "a,)" the word's two stand alone.
const std::string kWordOrSpace = "\"--\", \"/*\", '_', letter, or white space ";

// A missing first item is a success with no items, but a comma commits the list to another item,
// so "a,)" is a ConsumedError that keeps the "a" already read.
TEST(CommaList, ReadsItemsInOrderAndHandsOnTheComma) {
  checkListCases({
      {"a, b ,c)", ConsumedOk, {"a", "b", "c"}, ""},
      {"a,b", ConsumedOk, {"a", "b"}, "unexpected end of input expecting ')' or ',' "},
      {"a -- c\n, /* d */ b)", ConsumedOk, {"a", "b"}, ""},
      {")", EmptyOk, {}, ""},
      {";", EmptyOk, {}, "unexpected ';' expecting ')', '_', or letter "},
      {"a b", ConsumedOk, {"a"}, "unexpected 'b' expecting \"--\", \"/*\", ')', ',', or white space "},
      {"a,)", ConsumedError, {"a"}, "unexpected ')' expecting '_' or letter "},
      {"a, )", ConsumedError, {"a"}, "unexpected ')' expecting " + kWordOrSpace},
      {"a,,", ConsumedError, {"a"}, "unexpected ',' expecting '_' or letter "},
      {"a, /* x", ConsumedError, {"a"}, "unexpected end of input expecting \"*/\" or character "},
  }, commaListOf);
}

TEST(CommaList, TheOneOrMoreFormNeedsAFirstItem) {
  TextRun missing = runList(":", nonEmptyCommaListOf);
  EXPECT_EQ(missing.res, EmptyError);
  EXPECT_EQ(missing.error, "unexpected ':' expecting '_' or letter ");
  TextRun one = runList("a)", nonEmptyCommaListOf);
  EXPECT_EQ(one.res, ConsumedOk);
  EXPECT_EQ(one.items.size(), 1u);
}

// A trailing semicolon is not handed back to the caller: "a;)" fails at the ")" instead of ending
// the list after "a".
TEST(SemicolonList, CommitsAfterASemicolon) {
  checkListCases({
      {"a; b ;c)", ConsumedOk, {"a", "b", "c"}, ""},
      {")", EmptyError, {}, "unexpected ')' expecting '_' or letter "},  // never empty
      {"a b", ConsumedOk, {"a"}, "unexpected 'b' expecting \"--\", \"/*\", ')', ';', or white space "},
      {"a;)", ConsumedError, {"a"}, "unexpected ')' expecting '_' or letter "},
      {"a; )", ConsumedError, {"a"}, "unexpected ')' expecting " + kWordOrSpace},
      {"a;;", ConsumedError, {"a"}, "unexpected ';' expecting '_' or letter "},
  }, semicolonListOf);
}

TEST(SemicolonTerm, IsASemicolonLexeme) {
  Parser p("; x");
  EXPECT_EQ(symSemicolonTerm(p), ConsumedOk);
  EXPECT_EQ(p.s.off, 2u);
  Parser q("x");
  EXPECT_EQ(symSemicolonTerm(q), EmptyError);
  EXPECT_EQ(errorLine(q), "unexpected 'x' expecting ';' ");
}

// In the third row the four quotes between a and b close the first piece, form an empty one and
// open the last, so the empty piece counts as an item. An unclosed piece is not added to the
// result.
TEST(QuotedPieceList, ReadsFurtherPiecesUntilNoneFollows) {
  static const Token kOpen = makeToken("(");
  struct Case {
    std::string input;
    Outcome res;
    std::vector<std::string_view> pieces;
    std::string error;  // of a "(" expected after the list
  } cases[] = {
      {"(", EmptyOk, {}, ""},
      {"", EmptyOk, {}, "unexpected end of input expecting '\"' or '(' "},
      {"\"a\"\"\"\"b\"(", ConsumedOk, {"a", "", "b"}, ""},
      // Only a piece right after the one before: white space ends the list.
      {"\"a\" \"b\"(", ConsumedOk, {"a"}, "unexpected space expecting '\"' or '(' "},
      {"\"a", ConsumedError, {}, "unexpected end of input expecting '\"' "},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    std::vector<std::string_view> pieces;
    const Outcome r = quotedPieceList(p, pieces, quotedText);
    EXPECT_EQ(r, c.res) << c.input;
    EXPECT_EQ(pieces, c.pieces) << c.input;
    std::string error;
    if (isOk(r)) {
      Seq seq(p);
      seq(r);
      if (!seq(matchToken(p, kOpen))) error = errorLine(p);
    } else {
      error = errorLine(p);
    }
    EXPECT_EQ(error, c.error) << c.input;
  }
}

}  // namespace
}  // namespace corvane::parser
