#include <gtest/gtest.h>

#include "parser/statements/if_statement.h"
#include "parser/statements/statement_list_fixture.h"

namespace corvane::parser {
namespace {

using namespace testing;

TEST(IfStatement, ReadsItsBranches) {
  const ListCase cases[] = {
      {"if c then end if; end", "if()", 0, "end"},
      {"if c then null; else end if; end", "if(null;else:)", 0, "end"},
      {"if a then x := 1; elsif b then y := 1; elsif c then null; else z := 1; w := 2; end if; end",
       "if(var|var|null;else:var var)", 0, "end"},
      {"IF c THEN NULL; ElsIf d Then null; ELSE null; END IF; end", "if(null|null;else:null)", 0, "end"},
      // A word that begins like a keyword is a statement of the branch.
      {"if c then elsewhere := 1; end if; end", "if(var)", 0, "end"},
      {"if a then if b then x := 1; end if; y := 2; end if; end", "if(if(var) var)", 0, "end"},
      // The closer may carry a name, compared with nothing, and comments.
      {"lbl: if c then null; end if LBL; end", "lbl:if(null)", 0, "end"},
      {"if c then null; end -- closing\n if ; end", "if(null)", 0, "end"},
  };
  for (const ListCase& c : cases) expectList(c);
}

TEST(IfStatement, LocatesTheFirstBranchFromItsConditionAndElsifBranchesFromTheirKeyword) {
  Input in("if  a then x := 1;\nelsif b then\nelse end if;");
  syntax::Opt<syntax::IfStatement> ite;
  ASSERT_EQ(parseIfForm(in.p, StatementStop{StatementListEnd::End}, {}, ite), ConsumedOk);
  ASSERT_TRUE(ite);
  EXPECT_EQ(span(ite->ifBranch), "1:5-2:1");
  EXPECT_EQ(span(ite->ifBranch.value.condition), "1:5-1:7");
  ASSERT_EQ(ite->elsifBranches.size(), 1u);
  EXPECT_EQ(span(ite->elsifBranches[0]), "2:1-3:1");
  EXPECT_EQ(span(ite->elsifBranches[0].value.condition), "2:7-2:9");
  EXPECT_EQ(str(ite->elsifBranches[0].value.condition.value), "b");
  ASSERT_TRUE(ite->elseStatements);
  EXPECT_TRUE(ite->elseStatements->empty());
}

TEST(IfStatement, ABrokenConditionCostsOnlyItsErrorAndABrokenCloserTheStatement) {
  const ListCase cases[] = {
      // Without "then" the skip stops where a statement begins, and the list reads on from there.
      {"if c null; end if; end", "null", 1, "end if; end"},
      // A broken condition: the statement reads on at "then" and its closer closes it.
      {"if then x := 1; end if; end", "if(var)", 1, "end"},
      {"if c = = d then x := 1; end if; end", "if(var)", 1, "end"},
      {"if (c = d then x := 1; end if; end", "if(var)", 1, "end"},
      {"if c then null; elsif d = = e then x := 1; else null; end if; end", "if(null|var;else:null)", 1, "end"},
      // A statement's word inside the condition is the fault itself, but not a word that divides
      // the statement.
      {"if (c = d process) then x := 1; end if; end", "if(var)", 1, "end"},
      {"if else c then x := 1; end if; end", "var", 1, "end if; end"},
      // A line that ends lacking its "then": the branch reads on from the next line.
      {"if c\n  x := 1; end if; end", "if(var)", 1, "end"},
      {"if c then null; elsif d -- why\n  x := 1; end if; end", "if(null|var)", 1, "end"},
      // A broken closer: skipped up to the enclosing list's terminator.
      {"if c then null; end if end", "", 1, "end"},
      {"if c then null; end loop; x := 1; end", "var", 1, "end"},
      // "elsif" after the else branch is a broken statement of that branch.
      {"if c then null; else null; elsif d then null; end if; end", "if(null;else:null null)", 1, "end"},
      // Errors inside a branch cost only the statement.
      {"if c then x := ; y := 1; end if; end", "if(var)", 1, "end"},
  };
  for (const ListCase& c : cases) expectList(c);
}

TEST(IfStatement, AMissingThenIsExpectedAfterTheCondition) {
  const ListRun run = runStatements("if c null; end if; end");
  ASSERT_EQ(run.errors.size(), 1u);
  EXPECT_EQ(run.errors[0].substr(0, 4), "1:6 ");
  EXPECT_NE(run.errors[0].find("\"then\""), std::string::npos) << run.errors[0];
}

TEST(IfStatement, WithoutItsCloserTheLastBranchRunsToTheEnclosingEnd) {
  // The if statement takes the enclosing "end" for its own, and its closer then fails at ";".
  const ListRun run = runStatements("if c then null; end; x := 1; end");
  EXPECT_EQ(run.statements, "var");
  EXPECT_EQ(run.rest, "end");
  ASSERT_EQ(run.errors.size(), 1u);
  EXPECT_EQ(run.errors[0].substr(0, 5), "1:20 ");
  EXPECT_NE(run.errors[0].find("\"if\""), std::string::npos) << run.errors[0];
}

TEST(IfStatement, ElseBranchIsOptional) {
  Input in("x");
  syntax::Opt<syntax::StatementList> statements;
  EXPECT_EQ(parseElseBranch(in.p, statements), EmptyOk);
  EXPECT_FALSE(statements);
  EXPECT_EQ(hintsLine(in.p), "unexpected 'x' expecting \"else\" ");
}

}  // namespace
}  // namespace corvane::parser
