/*
 * Runs parseAssertion on short texts and compares the outcome, the rendered node, the error
 * recorded and the text left unread. The table tests go through checkRecovering with assertText as
 * the renderer, while the others drive an Input directly to look at hints or at the recovered
 * list. The stop parser passed in decides where the skip after a broken assertion may end.
 */
#include <gtest/gtest.h>

#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/labels.h"
#include "parser/statements/assertion.h"
#include "parser/production_fixture.h"

namespace corvane::parser::testing {
namespace {

// The optional clauses are written only when set, so a missing clause and a misplaced one give
// different text.
std::string assertText(const syntax::Assert& a) {
  return "assert " + str(a.condition) + (a.report ? " report " + str(a.report) : "") +
         (a.severity ? " severity " + str(a.severity) : "");
}

Outcome endKeyword(Parser& p) { return reservedKw(p, Kw::End); }

// In a statement list whose stop parser matches "end".
void check(const RecoveredCase& c) {
  checkRecovering<syntax::Assert>(
      c, [](Parser& p, syntax::Opt<syntax::Assert>& out) { return parseAssertion(p, endKeyword, out); }, assertText);
}

TEST(Assertion, Clauses) {
  // Keywords match in either case and come out in lower case, because assertText writes them
  // itself.
  const RecoveredCase cases[] = {
      {"assert a = b;", ConsumedOk, "assert a=b", "", ""},
      {"assert ok report \"done\" severity note;", ConsumedOk, "assert ok report \"done\" severity note", "", ""},
      {"ASSERT ok Report \"m\" SEVERITY failure;", ConsumedOk, "assert ok report \"m\" severity failure", "", ""},
      {"assert ok severity failure;", ConsumedOk, "assert ok severity failure", "", ""},
      {"assert -- c\n ok /* c */ report\n m ;", ConsumedOk, "assert ok report m", "", ""},
  };
  for (const RecoveredCase& c : cases) check(c);
}

TEST(Assertion, BrokenAssertionsAreRecordedAndSkipped) {
  // A broken assertion still returns ConsumedOk: the node is absent and the error is recorded.
  // Clause order is fixed, so "report" after "severity failure" fails at column 28. The skip
  // passes the semicolon and leaves "n", except in the last case, where endKeyword matches first
  // and "end process;" stays for the enclosing list.
  const RecoveredCase cases[] = {
      {"assert ok severity failure report \"m\"; n", ConsumedOk, "absent", "1:28 unexpected 'r' expecting ''', '(', '.', ';', or the rest of term ", "n"},
      {"assert ok report \"a\" report \"b\"; n", ConsumedOk, "absent", "1:22 unexpected 'r' expecting \"severity\", ''', '(', '.', ';', or the rest of term ", "n"},
      {"assert; n", ConsumedOk, "absent", "1:7 unexpected \"; n\" expecting \"??\", '+', '-', '_', letter, or term ", "n"},
      {"assert ok report; n", ConsumedOk, "absent", "1:17 unexpected \"; n\" expecting \"??\", '+', '-', '_', letter, or term ", "n"},
      {"assert ok reporting; n", ConsumedOk, "absent", "1:11 unexpected 'r' expecting \"severity\", ''', '(', '.', ';', or the rest of term ", "n"},
      {"assert ok\nend process;", ConsumedOk, "absent", "2:1 unexpected 'e' expecting \"report\", \"severity\", ''', '(', '.', ';', or the rest of term ", "end process;"},
  };
  for (const RecoveredCase& c : cases) check(c);
}

TEST(Assertion, StopAtOnceLeavesTheItemsExpectedAsHints) {
  Input in("assert ok end");
  syntax::Opt<syntax::Assert> out;
  ASSERT_EQ(parseAssertion(in.p, endKeyword, out), ConsumedOk);
  // The recovery stands where the item failed, so the item's expected items are still hints.
  EXPECT_EQ(hintsLine(in.p),
            "unexpected 'e' expecting \"--\", \"/*\", \"report\", \"severity\", ''', '(', '.', ';', the rest of term, "
            "or white space ");
}

TEST(Assertion, EntityStatementsSkipToTheSemicolon) {
  // With failThing as the stop, "end" does not halt the skip, which runs past the semicolon to
  // "x".
  checkRecovering<syntax::Assert>({"assert ok\nend entity; x", ConsumedOk, "absent", "2:1 unexpected 'e' expecting \"report\", \"severity\", ''', '(', '.', ';', or the rest of term ", "x"},
                                  [](Parser& p, syntax::Opt<syntax::Assert>& out) { return parseAssertion(p, failThing, out); },
                                  assertText);
}

TEST(Assertion, NoKeywordOrNoResynchronisation) {
  // Longer words that begin with "assert" are not the keyword. These fail with nothing consumed or
  // recorded.
  for (std::string_view text : {"assertion;", "assert_1;", "report x;"}) {
    Input in(text);
    syntax::Opt<syntax::Assert> out;
    EXPECT_EQ(parseAssertion(in.p, endKeyword, out), EmptyError) << text;
    EXPECT_TRUE(in.p.recovered.empty()) << text;
    EXPECT_EQ(in.rest(), text);
  }
  // Neither a semicolon nor "end" follows, so the result is ConsumedError, yet the error is still
  // recorded once.
  Input in("assert ok");
  syntax::Opt<syntax::Assert> out;
  EXPECT_EQ(parseAssertion(in.p, endKeyword, out), ConsumedError);
  EXPECT_EQ(errorAt(in.p),
            "1:10 unexpected end of input expecting \"report\", \"severity\", ''', ';', '_', letter, or the rest of term ");
  EXPECT_EQ(in.p.recovered.size(), 1u);
}

}  // namespace
}  // namespace corvane::parser::testing
