/*
 * keywordStopSet looks for one of a fixed set of keywords at the current position, consumes it
 * with the space after it, and otherwise reports the merged errors of the set's members. Its
 * answers are checked against written tables and then against choiceReserved, which tries the
 * members one by one. designUnitStop builds on the same idea but also accepts the end of the
 * input. The last test checks choiceReserved itself, on which the comparison rests.
 */
#include "parser/lexical/keywords.h"

#include <gtest/gtest.h>

#include "parser/lexical/runtime_choice.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/lexical_test_support.h"

namespace corvane::parser {
namespace {

using testing::errorLine;
using testing::firstHint;
using enum KeywordStopSet;

// The offset covers the keyword and the space behind it: "signal " gives 7, while "null;" gives 4
// because the ";" is left. Just the one keyword is read, so "end package p;" stops at 4, before
// "package".
TEST(KeywordStopSets, ConsumeTheMatchingKeywordAndTheSpaceAfterIt) {
  struct Case {
    KeywordStopSet set;
    std::string input;
    uint32_t off;
  } cases[] = {
      {ArchDeclItemStart, "signal s : bit;", 7},
      {ArchDeclItemStart, "SIGNAL s", 7},
      {ArchDeclItemStart, "Signal s", 7},
      {ArchDeclItemStart, "file f", 5},
      {ProcessDeclItemStart, "variable v", 9},
      {PackageDeclItemStart, "end package p;", 4},
      {EntityDeclItemStart, "function f return bit;", 9},
      {DesignUnitStart, "library ieee;", 8},
      {SequentialStatementStart, "null;", 4},
      {SequentialStatementStart, "assert x", 7},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    EXPECT_EQ(keywordStopSet(p, c.set), ConsumedOk) << c.input;
    EXPECT_EQ(p.s.off, c.off) << c.input;
  }
}

// Two kinds of failure appear. If no member's letters match, all members are listed at column 1
// and the unexpected text is cut to the longest member, nine characters for "component". If a
// member matches but the word goes on, as in "if_flag", the error behind its letters stands alone.
TEST(KeywordStopSets, FailuresMergeEveryMembersError) {
  struct Case {
    KeywordStopSet set;
    std::string input;
    uint32_t errCol;
    std::string error;
  } cases[] = {
      {ArchDeclItemStart, "procedure p;", 1,
       "unexpected \"procedure\" expecting \"alias\", \"begin\", \"component\", \"constant\", \"file\", \"signal\", "
       "\"subtype\", or \"type\" "},
      {ArchDeclItemStart, "signals <= x;", 7, "unexpected 's' "},
      {ProcessDeclItemStart, "", 1,
       "unexpected end of input expecting \"alias\", \"begin\", \"constant\", \"file\", \"subtype\", \"type\", or "
       "\"variable\" "},
      {ProcessDeclItemStart, "signal s", 1,
       "unexpected \"signal s\" expecting \"alias\", \"begin\", \"constant\", \"file\", \"subtype\", \"type\", or "
       "\"variable\" "},
      {PackageDeclItemStart, "x", 1,
       "unexpected 'x' expecting \"component\", \"constant\", \"end\", \"subtype\", or \"type\" "},
      {EntityDeclItemStart, "ends", 4, "unexpected 's' "},
      {DesignUnitStart, "used", 4, "unexpected 'd' "},
      {SequentialStatementStart, "if_flag := '1';", 3, "unexpected '_' "},
      {SequentialStatementStart, "wait;", 1,
       "unexpected \"wait;\" expecting \"assert\", \"case\", \"exit\", \"for\", \"if\", \"null\", \"report\", or "
       "\"return\" "},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    EXPECT_EQ(keywordStopSet(p, c.set), EmptyError) << c.input;
    EXPECT_EQ(p.s.off, 0u) << c.input;
    EXPECT_EQ(p.err.at.col, c.errCol) << c.input;
    EXPECT_EQ(errorLine(p), c.error) << c.input;
  }
}

// The sets answer most positions without trying each member; the answer must be the members' own.
TEST(KeywordStopSets, AgreeWithTryingEveryMember) {
  // A row's index is cast to KeywordStopSet below, so the rows must follow the order of the
  // enumerators and name the members of each set. A set added to the enumeration is compared only
  // if it gets a row here.
  const std::vector<std::vector<Kw>> members = {
      {Kw::Begin, Kw::Signal, Kw::Constant, Kw::Component, Kw::Type, Kw::Subtype,
       Kw::Alias, Kw::File},
      {Kw::Begin, Kw::Variable, Kw::Constant, Kw::Type, Kw::Subtype, Kw::Alias,
       Kw::File},
      {Kw::End, Kw::Constant, Kw::Component, Kw::Type, Kw::Subtype},
      {Kw::End, Kw::Signal, Kw::Constant, Kw::Function, Kw::Type, Kw::Subtype,
       Kw::Alias, Kw::File},
      {Kw::Entity, Kw::Architecture, Kw::Library, Kw::Use, Kw::Package},
      {Kw::If, Kw::Case, Kw::Null, Kw::Return, Kw::For, Kw::Exit, Kw::Report,
       Kw::Assert},
  };
  // The inputs aim at the borders of a quick answer: empty text, leading space, words cut short or
  // carried on, mixed case and letters beyond ASCII. U+017F folds to "s", so the word starting
  // with it matches "signal" although its first byte is no ASCII letter.
  const std::string inputs[] = {"",         "x",       " begin",        "begins",     "Begin;",    "\u017Fignal",
                                "\u017Fx",   "typ",     "types",         "TYPE t",     "end",       "endx",
                                "\u00E9",    "ent",     "package body",  "use;",       "if(",       "iff",
                                "report \"", "\u212A", "fil\u00E9",      "--c",        "1",         "caseX"};
  for (unsigned set = 0; set < members.size(); ++set) {
    for (const std::string& input : inputs) {
      // Both ways start from a parser of their own, so neither sees the other's position, items or
      // error.
      Parser a(input), b(input);
      const Outcome ra = keywordStopSet(a, static_cast<KeywordStopSet>(set));
      // The reference: reservedKw is run for each member in turn, and choiceReserved merges the
      // failures.
      const Outcome rb = choiceReserved(b, members[set].size(),
                                    [&](Parser& p, size_t i) { return reservedKw(p, members[set][i]); });
      EXPECT_EQ(ra, rb) << set << " " << input;
      EXPECT_EQ(a.s.off, b.s.off) << set << " " << input;
      if (!isOk(ra)) {
        // errorLine gives no position, so the place of the error is compared on its own.
        EXPECT_EQ(a.err.at.off, b.err.at.off) << set << " " << input;
        EXPECT_EQ(errorLine(a), errorLine(b)) << set << " " << input;
      }
    }
  }
}

// ";" cannot continue a word, so "END;" matches and stops at offset 3. In "endif" the "i" can, and
// the error lies on it, at column 4.
TEST(Keywords, EndReadsOnlyTheWholeWord) {
  Parser p("END;");
  EXPECT_EQ(reservedKw(p, Kw::End), ConsumedOk);
  EXPECT_EQ(p.s.off, 3u);
  Parser q("endif");
  EXPECT_EQ(reservedKw(q, Kw::End), EmptyError);
  EXPECT_EQ(q.err.at.col, 4u);
}

// At the end of the input the stop succeeds without consuming anything; a keyword is consumed with
// the space behind it, "entity " giving 7.
TEST(DesignUnitStop, StopsAtTheEndOrAtADesignUnitKeyword) {
  struct Case {
    std::string input;
    Outcome res;
    uint32_t off;
  } cases[] = {
      {"", EmptyOk, 0},
      {"entity e is", ConsumedOk, 7},
      {"ARCHITECTURE rtl of e is", ConsumedOk, 13},
      {"Package p is", ConsumedOk, 8},
      {"use ieee.std_logic_1164.all;", ConsumedOk, 4},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    EXPECT_EQ(designUnitStop(p), c.res) << c.input;
    EXPECT_EQ(p.s.off, c.off) << c.input;
    // A stop at the end of the input must leave no pending items; after a consumed keyword they
    // are allowed.
    EXPECT_TRUE(p.h.empty() || c.res == ConsumedOk) << c.input;
  }
}

// The end of the input joins the keywords as one more expected item. Leading space is not skipped,
// so " entity" fails at column 1, whereas "entityx" fails behind the keyword and drops the whole
// list.
TEST(DesignUnitStop, FailuresExpectTheKeywordsAndTheEnd) {
  const std::string expected =
      "expecting \"architecture\", \"entity\", \"library\", \"package\", \"use\", or end of input ";
  struct Case {
    std::string input;
    uint32_t errCol;
    std::string error;
  } cases[] = {
      {"configuration c of e is", 1, "unexpected \"configuratio\" " + expected},
      {"x", 1, "unexpected 'x' " + expected},
      {" entity", 1, "unexpected \" entity\" " + expected},
      {"entityx", 7, "unexpected 'x' "},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    EXPECT_EQ(designUnitStop(p), EmptyError) << c.input;
    EXPECT_EQ(p.s.off, 0u) << c.input;
    EXPECT_EQ(p.err.at.col, c.errCol) << c.input;
    EXPECT_EQ(errorLine(p), c.error) << c.input;
  }
  // The keyword is complete, but the comment after it never closes. As "use" has been read by
  // then, the failure is a ConsumedError and the list of keywords does not appear.
  Parser p("use /* x");
  EXPECT_EQ(designUnitStop(p), ConsumedError);
  EXPECT_EQ(errorLine(p), "unexpected end of input expecting \"*/\" or character ");
}

// The ordered choice over alternatives picked at run time.
TEST(ChoiceReserved, FollowsTheRulesOfAlternatives) {
  static const Token kA = makeToken("a"), kAb = makeToken("ab"), kC = makeToken("c");
  int runs = 0;
  // Wraps a token so that every attempt at it is counted; runs then tells which alternatives were
  // really tried.
  auto counted = [&](const Token& t) {
    return [&runs, &t](Parser& p) {
      ++runs;
      return matchToken(p, t);
    };
  };
  // The first success ends the choice.
  {
    Parser p("a");
    auto alts = [&](Parser& p, size_t) { return counted(kA)(p); };
    runs = 0;
    EXPECT_EQ(choiceReserved(p, 2, alts), ConsumedOk);
    EXPECT_EQ(runs, 1);
  }
  // An empty success takes the earlier failures as hints.
  {
    Parser p("x");
    // The first two alternatives fail on "x" and the third succeeds without reading, so 'a' and
    // 'c' must both survive as hints.
    auto alts = [&](Parser& p, size_t i) { return i < 2 ? matchToken(p, i == 0 ? kA : kC) : p.okEmpty(); };
    EXPECT_EQ(choiceReserved(p, 3, alts), EmptyOk);
    EXPECT_EQ(firstHint(p), "'a', 'c'");
  }
  // A consumed failure ends the choice; the farther error wins alone.
  {
    Parser p("ax");
    // Reads "a" and then wants "c", so on "ax" it fails at offset 1 with input consumed.
    auto consumedFailure = [&](Parser& p) {
      Seq seq(p);
      if (!seq(matchToken(p, kA))) return seq.fail();
      if (!seq(matchToken(p, kC))) return seq.fail();
      return seq.ok();
    };
    runs = 0;
    auto alts = [&](Parser& p, size_t i) {
      if (i == 0) return matchToken(p, kC);
      if (i == 1) return consumedFailure(p);
      return counted(kA)(p);
    };
    EXPECT_EQ(choiceReserved(p, 3, alts), ConsumedError);
    // The third alternative would have matched the "a"; a count of 0 shows that it was not tried.
    // The 'c' in the message belongs to the failure at offset 1, since the first alternative's
    // error at offset 0 is dropped.
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(p.s.off, 1u);
    EXPECT_EQ(errorLine(p), "unexpected 'x' expecting 'c' ");
  }
  // At one position the longer unexpected chunk wins and the expected items unite.
  {
    Parser p("xy");
    // 'a' fails on one character and "ab" on two, both at offset 0, so the message quotes "xy" and
    // expects both tokens.
    auto alts = [&](Parser& p, size_t i) { return matchToken(p, i == 0 ? kA : kAb); };
    EXPECT_EQ(choiceReserved(p, 2, alts), EmptyError);
    EXPECT_EQ(errorLine(p), "unexpected \"xy\" expecting \"ab\" or 'a' ");
  }
}

}  // namespace
}  // namespace corvane::parser
