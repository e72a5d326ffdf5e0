/*
 * Choices between keywords, single keywords, closing word pairs and optional keywords are checked
 * for what they consume and what they report. A keyword counts only as a whole word, in any letter
 * case, and takes the space and comments after it along. If no alternative of a choice fits, their
 * errors are merged: the farthest one wins, and errors at the same place unite their expected
 * items. An optional keyword that is absent succeeds and passes its expected word on to the next
 * error.
 */
#include <gtest/gtest.h>

#include "parser/parse_fixture.h"
#include "parser/lexical/closers.h"
#include "parser/lexical/keyword_choices.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"

namespace corvane::parser {
namespace {

using namespace testing;

TEST(KeywordChoice, FailuresMergeByPositionThenExpectedItems) {
  struct Case {
    std::string input;
    std::string error;  // position and text
  } cases[] = {
      // Nothing matches: every keyword expected, the longest chunk unexpected.
      {"down to", "1:1 unexpected \"down t\" expecting \"downto\" or \"to\" "},
      {"x", "1:1 unexpected 'x' expecting \"downto\" or \"to\" "},
      {"", "1:1 unexpected end of input expecting \"downto\" or \"to\" "},
      // A keyword's letters before an identifier character: that error lies farther and wins.
      {"downto0", "1:7 unexpected '0' "},
      {"tox", "1:3 unexpected 'x' "},
      {"to_", "1:3 unexpected '_' "},
  };
  for (const Case& c : cases) {
    Input in(c.input);
    syntax::RangeDirection d;
    EXPECT_EQ(parseDirection(in.p, d), EmptyError) << c.input;
    // The error may lie at column 7, yet the parser must not have moved, so that the caller can
    // try something else.
    EXPECT_EQ(in.p.s.off, 0u) << c.input;
    EXPECT_EQ(errorAt(in.p), c.error) << c.input;
  }
  Input to("TO 1"), downto("DownTo -- c\n 1");
  syntax::RangeDirection d;
  EXPECT_EQ(parseDirection(to.p, d), ConsumedOk);
  EXPECT_EQ(d, syntax::RangeDirection::RangeTo);
  EXPECT_EQ(to.rest(), "1");
  EXPECT_EQ(parseDirection(downto.p, d), ConsumedOk);
  EXPECT_EQ(d, syntax::RangeDirection::RangeDownTo);
  EXPECT_EQ(downto.rest(), "1");
}

TEST(KeywordChoice, StatementListStops) {
  // One input is put to both stop sets. Their longest words differ, "when" with four letters and
  // "elsif" with five, so the same text "abcdefg" is quoted as "abcd" by one and "abcde" by the
  // other. "endif" gives the same error in both because "end" belongs to both.
  struct Case {
    std::string input;
    Outcome endOrWhen, endElsifElse;
    std::string errorEndOrWhen, errorEndElsifElse;
  } cases[] = {
      {"END x", ConsumedOk, ConsumedOk, "", ""},
      {"When x", ConsumedOk, EmptyError, "", "1:1 unexpected \"When \" expecting \"else\", \"elsif\", or \"end\" "},
      {"ElsIf x", EmptyError, ConsumedOk, "1:1 unexpected \"ElsI\" expecting \"end\" or \"when\" ", ""},
      {"ELSE", EmptyError, ConsumedOk, "1:1 unexpected \"ELSE\" expecting \"end\" or \"when\" ", ""},
      {"abcdefg", EmptyError, EmptyError, "1:1 unexpected \"abcd\" expecting \"end\" or \"when\" ",
       "1:1 unexpected \"abcde\" expecting \"else\", \"elsif\", or \"end\" "},
      {"endif", EmptyError, EmptyError, "1:4 unexpected 'i' ", "1:4 unexpected 'i' "},
      {"else_part", EmptyError, EmptyError, "1:1 unexpected \"else\" expecting \"end\" or \"when\" ", "1:5 unexpected '_' "},
      {"", EmptyError, EmptyError, "1:1 unexpected end of input expecting \"end\" or \"when\" ",
       "1:1 unexpected end of input expecting \"else\", \"elsif\", or \"end\" "},
  };
  for (const Case& c : cases) {
    // The first call may consume input, so the second gets its own copy.
    Input a(c.input), b(c.input);
    EXPECT_EQ(keywordEndOrWhen(a.p), c.endOrWhen) << c.input;
    if (c.endOrWhen == EmptyError) {
      EXPECT_EQ(errorAt(a.p), c.errorEndOrWhen) << c.input;
    }
    EXPECT_EQ(keywordEndElsifElse(b.p), c.endElsifElse) << c.input;
    if (c.endElsifElse == EmptyError) {
      EXPECT_EQ(errorAt(b.p), c.errorEndElsifElse) << c.input;
    }
  }
}

// "architecture" is the longest member with twelve letters, hence the cut "configuratio". The end
// of the input or a ";" ends a keyword as well as a space does, but a letter or "_" right behind
// it does not.
TEST(KeywordChoice, DesignUnitStart) {
  struct Case {
    std::string input;
    Outcome result;
    std::string error;
  } cases[] = {
      {"entity e", ConsumedOk, ""},
      {"ARCHITECTURE a", ConsumedOk, ""},
      {"Library;", ConsumedOk, ""},
      {"use", ConsumedOk, ""},
      {"package -- c\n", ConsumedOk, ""},
      {"entity_1", EmptyError, "1:7 unexpected '_' "},
      {"packages", EmptyError, "1:8 unexpected 's' "},
      {"user", EmptyError, "1:4 unexpected 'r' "},
      {"configuration c", EmptyError,
       "1:1 unexpected \"configuratio\" expecting \"architecture\", \"entity\", \"library\", \"package\", or \"use\" "},
      {"end;", EmptyError,
       "1:1 unexpected \"end;\" expecting \"architecture\", \"entity\", \"library\", \"package\", or \"use\" "},
  };
  for (const Case& c : cases) {
    Input in(c.input);
    EXPECT_EQ(keywordStopSet(in.p, KeywordStopSet::DesignUnitStart), c.result) << c.input;
    if (c.result == EmptyError) {
      EXPECT_EQ(errorAt(in.p), c.error) << c.input;
    }
  }
}

// With one word, any failure here consumes nothing. With two, everything after a complete "end" is
// a ConsumedError, while "endprocess" fails already on the first word and stays an EmptyError.
TEST(KeywordParsers, SingleAndTwoWordKeywords) {
  struct Case {
    std::string input;
    Outcome result;
    std::string restOrError;
  } is[] = {
      {"is x", ConsumedOk, "x"},
      {"IS -- c\nx", ConsumedOk, "x"},
      {"island", EmptyError, "1:3 unexpected 'l' "},
      {"is_open", EmptyError, "1:3 unexpected '_' "},
      {"of", EmptyError, "1:1 unexpected \"of\" expecting \"is\" "},
      {"", EmptyError, "1:1 unexpected end of input expecting \"is\" "},
  };
  for (const Case& c : is) {
    Input in(c.input);
    EXPECT_EQ(reservedKw(in.p, Kw::Is), c.result) << c.input;
    EXPECT_EQ(isOk(c.result) ? in.rest() : errorAt(in.p), c.restOrError) << c.input;
  }
  Case endProcess[] = {
      {"end process x", ConsumedOk, "x"},
      {"END -- c\n Process;", ConsumedOk, ";"},
      {"end;", ConsumedError, "1:4 unexpected ';' expecting \"process\" "},
      {"end processing", ConsumedError, "1:12 unexpected 'i' expecting \"--\", \"/*\", or white space "},
      {"end\nprocessing", ConsumedError, "2:8 unexpected 'i' expecting \"--\", \"/*\", or white space "},
      {"end/**/processing", ConsumedError, "1:15 unexpected 'i' "},
      {"endprocess", EmptyError, "1:4 unexpected 'p' "},
      {"begin", EmptyError, "1:1 unexpected \"beg\" expecting \"end\" "},
  };
  for (const Case& c : endProcess) {
    Input in(c.input);
    EXPECT_EQ(parseEndKeywords(in.p, Construct::Process), c.result) << c.input;
    EXPECT_EQ(isOk(c.result) ? in.rest() : errorAt(in.p), c.restOrError) << c.input;
  }
  // The construct is given as a template argument here. After the keywords a label may follow,
  // then ";". The two failures at the end of the input show this: behind "lbl" just ';' is open,
  // behind "if" a name is open as well.
  Case endIf[] = {
      {"end if;x", ConsumedOk, "x"},
      {"END IF ; x", ConsumedOk, "x"},
      {"end if -- done\n;", ConsumedOk, ""},
      {"end if lbl; x", ConsumedOk, "x"},
      {"end if lbl", ConsumedError, "1:11 unexpected end of input expecting ';' "},
      {"end if", ConsumedError, "1:7 unexpected end of input expecting ';', '\\', '_', or letter "},
  };
  for (const Case& c : endIf) {
    Input in(c.input);
    EXPECT_EQ(parseEndStatementFor<Construct::If>(in.p), c.result) << c.input;
    EXPECT_EQ(isOk(c.result) ? in.rest() : errorAt(in.p), c.restOrError) << c.input;
  }
}

TEST(KeywordParsers, OptionalKeywordsLeaveTheirWordPending) {
  // "pure" is no word of the optional "impure": the "function" after it reports both.
  Input pure("pure function f");
  // Seq joins the steps and carries the pending items from one to the next, which is how "impure"
  // reaches the error of "function". The quoted text "pure fun" has the eight characters of
  // "function".
  Seq seq(pure.p);
  EXPECT_TRUE(seq(optionalKw(pure.p, Kw::Impure)));
  EXPECT_FALSE(seq(reservedKw(pure.p, Kw::Function)));
  EXPECT_EQ(errorAt(pure.p), "1:1 unexpected \"pure fun\" expecting \"function\" or \"impure\" ");

  // Set to true beforehand, so that the false checked below must have been written by the call.
  bool present = true;
  Input bussy("bussy");
  EXPECT_EQ(optionalKw(bussy.p, Kw::Bus, &present), EmptyOk);
  EXPECT_FALSE(present);
  // "bussy" starts with the letters of "bus", so the keyword failed behind them, farther on than
  // the parser stands, and no item is pending.
  EXPECT_EQ(hintsLine(bussy.p), "unexpected 'b' ");

  Input bus("BUS := 1");
  EXPECT_EQ(optionalKw(bus.p, Kw::Bus, &present), ConsumedOk);
  EXPECT_TRUE(present);
  EXPECT_EQ(bus.rest(), ":= 1");

  // At the end of the input the keyword fails right where the parser stands, so its word stays
  // pending.
  Input end("");
  EXPECT_EQ(optionalKw(end.p, Kw::Begin, &present), EmptyOk);
  EXPECT_EQ(hintsLine(end.p), "unexpected end of input expecting \"begin\" ");
}

}  // namespace
}  // namespace corvane::parser
