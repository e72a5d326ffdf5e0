/*
 * Checks how parsing goes on after an error: skipToResync looks for a closer, which it consumes,
 * or a stop, which it leaves in place. recoverItem records an item's error and then skips,
 * recoverCommitted does so only once a head has matched, and recoverList repeats an item until the
 * list ends. The tests compare three things: the outcome, the offset where parsing resumes, and
 * the errors gathered in `p.recovered`. Toy lexemes serve for most inputs, while the design unit
 * cases use the real keyword, identifier and symbol parsers.
 */
#include <gtest/gtest.h>

#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_choices.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/labels.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/recovery/keyword_item.h"
#include "parser/recovery/recovery.h"
#include "recovery_fixture.h"

namespace corvane::parser {
namespace {

using namespace testing;

// Two tokens in sequence: "a" then "b", each a lexeme.
Outcome ab(Parser& p) {
  Seq seq(p);
  if (!seq(sym("a")(p))) return seq.fail();
  if (!seq(sym("b")(p))) return seq.fail();
  return seq.ok();
}
// `ab` fails as consumed once "a" is read; here the same failure gives "a" back and counts as
// empty, though its error still lies at the "b" that was missed.
Outcome abBacktracking(Parser& p) { return attempt(p, ab); }

// Hints can be seen only through an error message, so they are rendered as the expected set of an
// otherwise blank error. An empty set gives "unknown parse error ".
std::string expectedOf(const Hints& h) {
  ParseError e;
  Err err;
  err.expected = h.all();
  return parseErrorLine(materialize(err, ""));
}

// After a recovery the result is the skip's outcome, not that of item and skip together: in "a
// end" the item reads "a", the skip stops at once at offset 2, and the result is EmptyOk although
// the offset has moved. The item's expected set survives as hints only if parsing resumes exactly
// where its error lies. With backtracking, "a end" fails at 2 and the skip from 0 ends at 2, so
// 'b' is kept; "x ; z" fails at 0 and resumes at 4, so nothing is.
TEST(RecoverItem, EachRowOfTheOutcomeTable) {
  struct Row {
    const char* name;
    std::string input;
    bool backtrack;    // item gives its input back on failure
    Outcome result;
    uint32_t endOff;   // where parsing goes on
    std::string hints; // rendered hints after success
  } rows[] = {
      {"consumed item, skip consumed", "a x ; z", false, ConsumedOk, 6, "unknown parse error "},
      {"consumed item, skip empty", "a end", false, EmptyOk, 2, "expecting 'b' "},
      {"consumed item, skip failed", "a x", false, ConsumedError, 2, ""},
      {"empty item, skip consumed (E lies where the skip ends)", "a end", true, ConsumedOk, 2, "expecting 'b' "},
      {"empty item, skip consumed (E lies elsewhere)", "x ; z", false, ConsumedOk, 4, "unknown parse error "},
      {"empty item, skip empty", "end", false, EmptyOk, 0, "expecting 'a' "},
      {"empty item, skip failed", "x", false, EmptyError, 0, ""},
  };
  for (const Row& row : rows) {
    Parser p(row.input);
    // Starts as the opposite of the expected value, so the check fails if recoverItem leaves it
    // unwritten.
    bool present = true;
    Outcome r = row.backtrack ? recoverItem(p, abBacktracking, sym(";"), kw("end"), &present)
                          : recoverItem(p, ab, sym(";"), kw("end"), &present);
    EXPECT_EQ(r, row.result) << row.name;
    EXPECT_FALSE(present) << row.name;
    EXPECT_EQ(p.s.off, row.endOff) << row.name;
    ASSERT_EQ(p.recovered.size(), 1u) << row.name;
    // Hints matter only after success; in the rows that fail, `hints` is left blank and not
    // compared.
    if (isOk(r)) {
      EXPECT_EQ(expectedOf(p.h), row.hints) << row.name;
    } else {
      // A failed skip reports the item's own error, failNoTermConsume the skip's.
      EXPECT_EQ(errorLine(p), recordedLine(p, 0)) << row.name;
    }
  }
}

TEST(RecoverItem, SuccessPassesThroughAndRecordsNothing) {
  Parser p("a b ;");
  bool present = false;
  EXPECT_EQ(recoverItem(p, ab, sym(";"), kw("end"), &present), ConsumedOk);
  EXPECT_TRUE(present);
  EXPECT_EQ(p.s.off, 4u);
  EXPECT_TRUE(p.recovered.empty());
}

TEST(RecoverItem, RecordsTheItemsErrorUnchangedAtItsOwnPosition) {
  Parser p("a\n  x y ; z");
  EXPECT_EQ(recoverItem(p, ab, sym(";"), kw("end")), ConsumedOk);
  ASSERT_EQ(p.recovered.size(), 1u);
  EXPECT_EQ(p.recovered[0].at.line, 2u);
  EXPECT_EQ(p.recovered[0].at.col, 3u);
  EXPECT_EQ(recordedLine(p, 0), "unexpected 'x' expecting 'b' ");
  EXPECT_EQ(p.s.line, 2u);
  EXPECT_EQ(p.s.col, 9u);
}

// No ";" or "end" follows, so the recovery fails and attempt returns to offset 0, where the second
// branch reads "a". The record made on the way is not undone with the position, so an abandoned
// branch still leaves its error behind.
TEST(RecoverItem, RecordedErrorsSurviveBacktracking) {
  Parser p("a x");
  auto recovering = [](Parser& q) { return recoverItem(q, ab, sym(";"), kw("end")); };
  EXPECT_EQ(alt(p, [&](Parser& q) { return attempt(q, recovering); }, sym("a")), ConsumedOk);
  EXPECT_EQ(p.recovered.size(), 1u);
}

// A head that does not match means that this item is not here at all, so another alternative may
// still be tried and no error may be recorded.
TEST(RecoverCommitted, HeadFailurePassesThroughWithoutRecording) {
  Parser p("x := 1;");
  EXPECT_EQ(recoverCommitted(p, sym("a"), ab, sym(";"), kw("end")), EmptyError);
  EXPECT_TRUE(p.recovered.empty());
  EXPECT_EQ(errorLine(p), "unexpected 'x' expecting 'a' ");
}

TEST(RecoverCommitted, RecoversTheProductionAfterTheHead) {
  // The production fails at once at ";": recorded, the skip consumes ";", the item is absent.
  Parser p("t := ; next");
  bool present = true;
  // This returns EmptyError from the second symbol even though ":=" was read. The skip starts at
  // the ";" at offset 5 and ends after the blank, at 7; the head's input makes the whole
  // ConsumedOk.
  EXPECT_EQ(recoverCommitted(p, sym("t"), [](Parser& q) { return sym(":=")(q) == ConsumedOk ? sym("1")(q) : EmptyError; },
                             sym(";"), kw("end"), &present),
            ConsumedOk);
  EXPECT_FALSE(present);
  EXPECT_EQ(p.s.off, 7u);
  ASSERT_EQ(p.recovered.size(), 1u);
  EXPECT_EQ(recordedLine(p, 0), "unexpected ';' expecting '1' ");
}

TEST(RecoverCommitted, HeadHintsJoinTheReportedErrorButNotTheRecordedOne) {
  // The head "t" leaves the hint {"?"}; the production fails empty at "x" and nothing
  // resynchronises before the end of the input.
  auto head = [](Parser& p) {
    Seq seq(p);
    if (!seq(sym("t")(p))) return seq.fail();
    // The missing "?" leaves a hint at offset 2, the same place where ":=" then fails, which is
    // why the two can be merged in the reported error.
    if (!seq(optional(p, sym("?")))) return seq.fail();
    return seq.ok();
  };
  Parser p("t x");
  EXPECT_EQ(recoverCommitted(p, head, sym(":="), sym(";"), kw("end")), ConsumedError);
  EXPECT_EQ(errorLine(p), "unexpected 'x' expecting \":=\" or '?' ");
  ASSERT_EQ(p.recovered.size(), 1u);
  EXPECT_EQ(recordedLine(p, 0), "unexpected 'x' expecting \":=\" ");
}

TEST(RecoverCommitted, TwoFailuresInARowAreBothRecordedNewestLast) {
  // The first skip ends after "; " at offset 6, so the second call starts on the next "t". ":="
  // matches neither ":" nor "::", which puts the errors at offsets 2 and 8, columns 3 and 9.
  Parser p("t : ; t :: ;");
  auto item = [](Parser& q) { return recoverCommitted(q, sym("t"), sym(":="), sym(";"), kw("end")); };
  EXPECT_EQ(item(p), ConsumedOk);
  EXPECT_EQ(item(p), ConsumedOk);
  ASSERT_EQ(p.recovered.size(), 2u);
  EXPECT_EQ(p.recovered[0].at.col, 3u);
  EXPECT_EQ(p.recovered[1].at.col, 9u);
}

// ---- the resynchronisation skip ---------------------------------------------------------

struct SkipCase {
  const char* name;
  std::string input;
  Outcome result;
  uint32_t endOff;
};

template <class Closer, class Stop>
void checkSkips(const std::vector<SkipCase>& cases, Closer closer, Stop stop) {
  for (const SkipCase& c : cases) {
    Parser p(c.input);
    EXPECT_EQ(skipToResync(p, closer, stop), c.result) << c.name;
    // The end offset is compared only for skips that succeed; the 0 in the failing cases is a
    // filler.
    if (isOk(c.result)) {
      EXPECT_EQ(p.s.off, c.endOff) << c.name;
    }
    // The skip itself records nothing; that is left to the recovering parsers that call it.
    EXPECT_TRUE(p.recovered.empty()) << c.name;
  }
}

// The skip knows comments but not string literals. In `x "a;b" c` the quote is skipped as a symbol
// and the ";" at offset 4 closes. In `x "--;" ;` the "--" hides both semicolons up to the line's
// end, so the skip ends at the "end" at offset 10. Input with only trivia fails as consumed,
// because the trivia was read before the end was met.
TEST(SkipToResync, StopRules) {
  auto stop = [](Parser& p) { return alt(p, kw("end"), kw("use"), kw("entity")); };
  checkSkips(
      {
          {"stop at the start: nothing consumed", "end x", EmptyOk, 0},
          {"symbols one by one, blanks as trivia, closer consumed", ":= ; name", ConsumedOk, 5},
          {"closer tried before the stop parser", "; end", ConsumedOk, 2},
          {"stop keyword in any case", "x END", ConsumedOk, 2},
          {"keywords inside comments are failNoTermConsume seen", "x -- end\n /* use ; */ entity", ConsumedOk, 22},
          {"a ';' inside a string literal ends the skip", "x \"a;b\" c", ConsumedOk, 5},
          {"'--' inside a string literal starts a comment", "x \"--;\" ;\nend", ConsumedOk, 10},
          {"a stop keyword inside a string literal", "x \"use\"", ConsumedOk, 3},
          {"end of input", "x y", ConsumedError, 0},
          {"empty input", "", EmptyError, 0},
          {"only trivia", "  -- c\n", ConsumedError, 0},
          {"unterminated block comment", "x /* end", ConsumedError, 0},
      },
      sym(";"), stop);
}

// A word is skipped whole, so the "end" in "append" or the "use" in "reuse" cannot stop the skip.
// In "x.use" the "." breaks the word, and the skip stops at offset 2.
TEST(SkipToResync, StopAndCloserKeywordsOnlyAtTheStartOfAWord) {
  auto stop = [](Parser& p) { return alt(p, kw("end"), kw("use"), kw("entity"), kw("type")); };
  checkSkips(
      {
          {"append", "append(x) ; z", ConsumedOk, 12},
          {"reuse", "reuse x; z", ConsumedOk, 9},
          {"x_entity", "x_entity end", ConsumedOk, 9},
          {"state_type", "state_type := 1 ;", ConsumedOk, 17},
          {"legend", "legend;", ConsumedOk, 7},
          {"digits are identifier characters", "1end ;", ConsumedOk, 6},
          {"after punctuation a keyword counts", "x.use", ConsumedOk, 2},
      },
      sym(";"), stop);
  // A keyword closer inside a word is not matched either.
  checkSkips({{"closer inside a word", "blend end", ConsumedOk, 9}}, kw("end"), failNoTermConsume);
}

// In "x end if" the closer reads "end" and fails at "if". Its input has to be given back, or the
// stop parser would be tried at "if" and miss the "end" at offset 2.
TEST(SkipToResync, ACloserThatFailsAfterConsumingIsBacktracked) {
  auto endCase = [](Parser& p) {
    Seq seq(p);
    if (!seq(kw("end")(p))) return seq.fail();
    if (!seq(kw("case")(p))) return seq.fail();
    return seq.ok();
  };
  checkSkips({{"end if stops at end", "x end if", ConsumedOk, 2}, {"end case is consumed", "x end case y", ConsumedOk, 11}}, endCase,
             kw("end"));
}

// Unlike a closer, a stop parser is not backtracked once it has consumed: it reads "entity", fails
// at the ";" and leaves the parser there, at offset 9. A stop should therefore fail without
// consuming where the skip is meant to go on.
TEST(SkipToResync, AStopParserThatFailsAfterConsumingFailsTheSkip) {
  auto unitStart = [](Parser& p) {
    Seq seq(p);
    if (!seq(kw("entity")(p))) return seq.fail();
    if (!seq(sym("e")(p))) return seq.fail();
    return seq.ok();
  };
  Parser p("x entity ;");
  EXPECT_EQ(skipToResync(p, sym(";"), unitStart), ConsumedError);
  EXPECT_EQ(p.s.off, 9u);
}

// The stop is tried at the end of the input too, before the skip gives up, so endOfInput turns
// what would be a failure into success.
TEST(SkipToResync, AStopParserThatAcceptsTheEndOfInput) {
  Parser p("");
  EXPECT_EQ(skipToResync(p, failNoTermConsume, endOfInput), EmptyOk);
  Parser q("x");
  EXPECT_EQ(skipToResync(q, failNoTermConsume, endOfInput), ConsumedOk);
  EXPECT_EQ(q.s.off, 1u);
}

// Columns count characters, not bytes: on the second line the two blanks, the two-byte letter, "x"
// and a blank fill columns 1 to 5, which puts "end" at 6.
TEST(SkipToResync, PositionsMoveOverTabsLinesAndWideCharacters) {
  Parser p("\xF0\x9F\x98\x80\t\n  \xC3\xA9x end");
  EXPECT_EQ(skipToResync(p, failNoTermConsume, kw("end")), ConsumedOk);
  EXPECT_EQ(p.s.line, 2u);
  EXPECT_EQ(p.s.col, 6u);
}

// A toy design unit, "entity" NAME "is" ";", recovered as the top level of a file does.
Outcome toyUnit(Parser& p) {
  std::string_view name;
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Entity))) return seq.fail();
  if (!seq(parseIdentifier(p, name))) return seq.fail();
  if (!seq(reservedKw(p, Kw::Is))) return seq.fail();
  if (!seq(symbol(p, Tok::Semicolon))) return seq.fail();
  return seq.ok();
}

// With this closer a ";" does not end the skip, so junk runs on to the next stop keyword outside a
// comment. "configuration" is passed over, and the "entity" of "end entity" stops the skip as any
// other would. When no stop is found the parser stays where the item failed: "entity e x;" is left
// at "x;".
TEST(RecoverItem, TheTopLevelResynchronisesAtDesignUnitKeywords) {
  struct Case {
    std::string input;
    Outcome result;
    std::string rest;
  } cases[] = {
      {"foo bar entity e is;", ConsumedOk, "entity e is;"},
      {"entity e x y architecture a", ConsumedOk, "architecture a"},
      {"entity e architecture a", EmptyOk, "architecture a"},  // failed right at the keyword
      {"x reuse y; x_entity -- entity\n /* use */ \"use\"", ConsumedOk, "use\""},
      {"x ; configuration c; end entity; y", ConsumedOk, "entity; y"},
      {"x ;", EmptyError, "x ;"},
      {"entity e x;", ConsumedError, "x;"},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    EXPECT_EQ(recoverItem(p, toyUnit, failArchTopTermConsume, keywordStop(KeywordStopSet::DesignUnitStart)), c.result) << c.input;
    EXPECT_EQ(p.text.substr(p.s.off), c.rest) << c.input;
    EXPECT_EQ(p.recovered.size(), 1u) << c.input;
  }
}

// ---- recovering lists ---------------------------------------------------------------------

// An item "unit NAME ;" that fails empty anywhere else.
Outcome unit(Parser& p) {
  Seq seq(p);
  if (!seq(kw("unit")(p))) return seq.fail();
  if (!seq(sym("n")(p))) return seq.fail();
  if (!seq(sym(";")(p))) return seq.fail();
  return seq.ok();
}

// The item fails at "begin" and the skip stops there without moving, so another round would only
// repeat the same error. The message quotes "begi" because "unit" is compared with as many
// characters as it has, four.
TEST(RecoverList, AnItemFailingEmptyAtAStopKeywordEndsTheListWithOneError) {
  auto stop = [](Parser& p) { return alt(p, kw("begin"), kw("unit")); };
  Parser p("unit n; begin x");
  EXPECT_EQ(recoverList(p, unit, sym(";"), stop, OnStall::EndList), ConsumedOk);
  EXPECT_EQ(p.s.off, 8u);
  ASSERT_EQ(p.recovered.size(), 1u);
  EXPECT_EQ(recordedLine(p, 0), "unexpected \"begi\" expecting \"unit\" ");

  // With the same stall at the very start the list ends empty, still recording once.
  Parser q("begin");
  EXPECT_EQ(recoverList(q, unit, failNoTermConsume, stop, OnStall::EndList), EmptyOk);
  EXPECT_EQ(q.recovered.size(), 1u);
}

TEST(RecoverList, SkippingATokenOnAStallGoesOnWithTheNextItem) {
  // "use" is a place to resynchronise but no item begins there.
  auto stop = [](Parser& p) { return alt(p, kw("use"), kw("unit")); };
  int units = 0;
  auto counted = [&](Parser& p) {
    Outcome r = unit(p);
    // Counts the units that were really parsed, since the list's own outcome does not tell them
    // from recovered ones.
    units += isOk(r);
    return r;
  };
  Parser p("use unit n; x y unit n ;");
  // The stall at "use" costs one error and one token, after which "unit n;" parses. "x y" is a
  // single failure at column 13, as its skip moves on to the next "unit" without stalling.
  EXPECT_EQ(recoverList(p, endOfInput, counted, failNoTermConsume, stop, OnStall::SkipToken), ConsumedOk);
  EXPECT_TRUE(p.atEnd());
  EXPECT_EQ(units, 2);
  ASSERT_EQ(p.recovered.size(), 2u);
  EXPECT_EQ(p.recovered[0].at.col, 1u);
  EXPECT_EQ(p.recovered[1].at.col, 13u);
}

// This differs from recoverCommitted, whose recorded error leaves out the hints of the head.
TEST(RecoverList, EndTestHintsReachAFailureThatLeavesTheList) {
  // Nothing resynchronises before the end: the list fails with the item's error plus the
  // end test's expected items, and the recorded copy names them too (a misspelt "end" is
  // answered with a list that holds it).
  Parser p("x");
  EXPECT_EQ(recoverList(p, kw("end"), unit, sym(";"), failNoTermConsume, OnStall::EndList), EmptyError);
  EXPECT_EQ(errorLine(p), "unexpected 'x' expecting \"end\" or \"unit\" ");
  EXPECT_EQ(recordedLine(p, 0), "unexpected 'x' expecting \"end\" or \"unit\" ");
}

TEST(RecoverList, EveryStallEnds) {
  // A stop parser that matches everywhere and an item that failNoTermConsume parses: without the
  // progress rule these would loop for ever. Skipping tokens, every token and the end of the
  // input cost one attempt each.
  auto always = [](Parser& p) { return p.okEmpty(); };
  // Ending the list gives one error. Skipping tokens gives five: one each for a, b, c and d, the
  // comment being trivia, and one at the end of the input.
  for (OnStall onStall : {OnStall::EndList, OnStall::SkipToken}) {
    Parser p("a b c /* x */ d");
    EXPECT_TRUE(isOk(recoverList(p, kw("zzz"), failNoTermConsume, failNoTermConsume, always, onStall)));
    EXPECT_EQ(p.recovered.size(), onStall == OnStall::EndList ? 1u : 5u);
  }
}

}  // namespace
}  // namespace corvane::parser
