#include <gtest/gtest.h>

#include "parser/statements/case_statement.h"
#include "parser/statements/statement_list_fixture.h"

namespace corvane::parser {
namespace {

using namespace testing;

TEST(CaseStatement, ReadsItsAlternatives) {
  const ListCase cases[] = {
      {"case s is when 1 | 2 | 3 => x := 1; y := 2; when others => null; end case; end", "case(3:var var|1:null)", 0,
       "end"},
      // Each keyword closes the form it opens, with any name after the closing one.
      {"case? s is when others => end case?; end", "case(1:)", 0, "end"},
      {"lbl: case? s is when others => null; end case? lbl; end", "lbl:case(1:null)", 0, "end"},
      {"CASE s IS WHEN others => NULL; END Case; end", "case(1:null)", 0, "end"},
      // "=>" directly followed by the next "when".
      {"case s is when 1 => when 2 => null; end case; end", "case(1:|1:null)", 0, "end"},
      // Choices are not compared.
      {"case s is when others => null; when 1 | 1 => null; end case; end", "case(1:null|2:null)", 0, "end"},
      {"case s is when 1 => case t is when 2 => null; end case; x := 1; end case; end", "case(1:case(1:null) var)",
       0, "end"},
      // A word that begins like "end" or "case" is a statement.
      {"case s is when 1 => endval := 1; end case; casey := 1; end", "case(1:var) var", 0, "end"},
  };
  for (const ListCase& c : cases) expectList(c);
}

TEST(CaseStatement, LocatesTheSelectorAndEachAlternative) {
  Input in("case? a + b  is\n  when 1 => null; -- one\n  when others =>\nend case?;");
  syntax::Opt<syntax::ProcessCaseStatement> statement;
  ASSERT_EQ(parseCaseForm(in.p, StatementStop{StatementListEnd::End}, {}, statement), ConsumedOk);
  ASSERT_TRUE(statement);
  EXPECT_EQ(span(statement->selector), "1:7-1:14");
  EXPECT_EQ(str(statement->selector.value), "a+b");
  ASSERT_EQ(statement->alternatives.size(), 2u);
  EXPECT_EQ(span(statement->alternatives[0]), "2:3-3:3");
  EXPECT_EQ(span(statement->alternatives[1]), "3:3-4:1");
  EXPECT_TRUE(in.rest().empty());
}

TEST(CaseStatement, ABrokenAlternativeCostsOnlyItself) {
  const ListCase cases[] = {
      // No "=>": skipped up to the next "when".
      {"case s is when others x := 1; when 2 => null; end case; end", "case(1:null)", 1, "end"},
      // Text before the first "when".
      {"case s is foo when 1 => null; end case; end", "case(1:null)", 1, "end"},
      {"case s is x := 1; when others => null; end case; end", "case(1:null)", 1, "end"},
      // No alternative at all: refused where "when" should stand.
      {"case s is end case; end", "", 1, "end"},
      // A broken choice: the alternative keeps its statements after the "=>".
      {"case s is when 1 | => null; when 2 => null; end case; end", "case(0:null|1:null)", 1, "end"},
      {"case s is when => x := 1; when 2 => null; end case; end", "case(0:var|1:null)", 1, "end"},
      {"case s is when a begin b => x := 1; when 2 => null; end case; end", "case(1:var|1:null)", 1, "end"},
  };
  for (const ListCase& c : cases) expectList(c);
}

TEST(CaseStatement, RecordsTheAlternativesOwnError) {
  const ListRun run = runStatements("case s is x := 1; when others => null; end case; end");
  ASSERT_EQ(run.errors.size(), 1u);
  // "end" is no choice there: a case statement holds at least one alternative.
  EXPECT_EQ(run.errors[0], "1:11 unexpected \"x :=\" expecting \"when\" ");
}

TEST(CaseStatement, ABrokenHeadCostsOnlyItsErrorAndABrokenCloserTheStatement) {
  const ListCase cases[] = {
      // No "is": the statement reads on at "when" and its closer closes it.
      {"case s when others => null; end case; end", "case(1:null)", 1, "end"},
      // Nothing between "case" and "is".
      {"case is when others => x := 1; end case; end", "case(1:var)", 1, "end"},
      // Where no "is" or "when" follows before what no selector holds, the statement is lost.
      {"case s; x := 1; end", "var", 1, "end"},
      // A broken closer: skipped up to the enclosing terminator, or to a statement.
      {"case s is when others => null; end case end", "", 1, "end"},
      {"case s is when others => null; end if; end", "", 2, "end"},
      {"case s is when others => null; end loop; x := 1; end", "var", 1, "end"},
  };
  for (const ListCase& c : cases) expectList(c);
}

TEST(CaseStatement, AMissingIsIsExpectedAfterTheSelector) {
  const ListRun run = runStatements("case s when others => null; end case; end");
  ASSERT_EQ(run.errors.size(), 1u);
  EXPECT_EQ(run.errors[0].substr(0, 4), "1:8 ");
  EXPECT_NE(run.errors[0].find("\"is\""), std::string::npos) << run.errors[0];
}

TEST(CaseStatement, FailsWhenTheInputEndsInsideAnAlternative) {
  const ListRun run = runStatements("case s is when others => x");
  EXPECT_EQ(run.result, ConsumedError);
  EXPECT_FALSE(run.errors.empty());
}

}  // namespace
}  // namespace corvane::parser
