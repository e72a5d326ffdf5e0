#include <gtest/gtest.h>

#include "parser/statements/statement_list_fixture.h"

namespace corvane::parser {
namespace {

using namespace testing;

TEST(SequentialStatementList, ReadsStatementsUpToItsTerminator) {
  const ListCase cases[] = {
      {"end", "", 0, "end"},
      {"x := 1; y <= 2; end", "var sig", 0, "end"},
      {"L1: x := 1; end", "L1:var", 0, "end"},
      {"L1 : y <= 0 ; L2:null; end", "L1:sig L2:null", 0, "end"},
      // A word that only begins like the terminator is a statement.
      {"endpoint := 0; end_flag := 0; END", "var var", 0, "END"},
      // The inner statements consume their own closers.
      {"if c then x := 1; end if; y := 2; end", "if(var) var", 0, "end"},
      {"loop case s is when others => null; end case; end loop; end", "loop(case(1:null))", 0, "end"},
  };
  for (const ListCase& c : cases) expectList(c);
}

TEST(SequentialStatementList, EachListEndsAtItsOwnTerminator) {
  expectList({"x := 1; elsif", "var", 0, "elsif"}, StatementListEnd::EndElsifElse);
  expectList({"x := 1; ELSE", "var", 0, "ELSE"}, StatementListEnd::EndElsifElse);
  expectList({"x := 1; when", "var", 0, "when"}, StatementListEnd::EndOrWhen);
  // Another list's terminator is an error there: "else" is skipped in a case alternative.
  expectList({"x := 1; else y := 1; when", "var var", 1, "when"}, StatementListEnd::EndOrWhen);
}

TEST(SequentialStatementList, AnImmediateTerminatorConsumesNothing) {
  Input in("end if;");
  syntax::StatementList list;
  EXPECT_EQ(parseSequentialStatements(in.p, StatementListEnd::End, list), EmptyOk);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(in.p.s.off, 0u);
}

TEST(SequentialStatementList, LocatesStatementsAndLabels) {
  Input in("L1: x := 1; -- note\n  y := 2;\nend");
  syntax::StatementList list;
  ASSERT_EQ(parseSequentialStatements(in.p, StatementListEnd::End, list), ConsumedOk);
  ASSERT_EQ(list.size(), 2u);
  // A statement runs from its label to the next token, comments included.
  EXPECT_EQ(span(list[0]), "1:1-2:3");
  EXPECT_EQ(span(list[0].value.label), "1:1-1:5");
  EXPECT_EQ(span(list[1]), "2:3-3:1");
  // Without a label, an empty span at the statement's start.
  EXPECT_EQ(span(list[1].value.label), "2:3-2:3");
  EXPECT_FALSE(list[1].value.label.value);
}

TEST(SequentialStatementList, AColonBeforeAnOperatorCharacterIsNoLabel) {
  // "L1:--note" is no label: the statement starts at L1, a call without ";".
  const ListRun run = runStatements("L1:--note\n x := 1; end");
  EXPECT_EQ(run.statements, "var");
  ASSERT_EQ(run.errors.size(), 1u);
  EXPECT_EQ(run.errors[0].substr(0, 4), "1:3 ");
}

TEST(SequentialStatementList, RecoversFromBrokenStatements) {
  const ListCase cases[] = {
      // No form of its own recovers a call: the list records and skips through the ";".
      {"foo bar; x := 1; end", "var", 1, "end"},
      // ... or up to where a statement begins.
      {"foo bar if c then x := 1; end if; end", "if(var)", 1, "end"},
      // A label with nothing after it before the terminator.
      {"L1: end", "", 1, "end"},
      {"null x; y := 1; end", "var", 1, "end"},
      {"a.b c; x := 1; end", "var", 1, "end"},
      {") ; x := 1; end", "var", 1, "end"},
      // The skip stops at a statement keyword, at an assignment head and at the terminator.
      {"return 1 2; x := 3; end", "var", 1, "end"},
      // ... but not at an "if" after an operator: that continues the broken expression.
      {"return 1 + if c then x := 1; end if; end", "var", 1, "end if; end"},
      {"return 1 +\n  - if c then x := 1; end if; end", "if(var)", 1, "end"},
      {"- *** a b **\n  if c then x := 1; end if; end", "if(var)", 1, "end"},
      {"return 1 2 y := 3; end", "var", 1, "end"},
      {"return 1 2 (a, b) <= c; end", "sig", 1, "end"},
      {"return x y; z := 1; end", "var", 1, "end"},
      {"return x end", "", 1, "end"},
      {"return return; end", "return", 1, "end"},
      // A procedure call is no place to stop: it is lost with the skipped text.
      {"return 1 2 foo(3); x := 1; end", "var", 1, "end"},
      // "wait", "next", "while" and "loop" are no stop points either.
      {"return 1 2 wait; x := 1; end", "var", 1, "end"},
      // A stop keyword is only found at the start of a word.
      {"return x xfor; y := 2; end", "var", 1, "end"},
      // The label of a statement where the skip stops is lost.
      {"return 1 2 L1: if c then null; end if; end", "if(null)", 1, "end"},
  };
  for (const ListCase& c : cases) expectList(c);
}

TEST(SequentialStatementList, AStatementWithAnEmptyListIsKept) {
  // Refused where the ")" stands (by each form that reads it), and read as if the list were there.
  const struct {
    std::string_view text, statements;
    std::string error;
  } cases[] = {
      {"p(); x := 1; end", "call var", "1:3 unexpected ')'"},
      {"t() <= s; x := 1; end", "sig var", "1:3 unexpected ')'"},
      {"wait on s(); x := 1; end", "wait var", "1:11 unexpected ')'"},
      {"x := f() + 1; y := 2; end", "var var", "1:8 unexpected ')'"},
  };
  for (const auto& c : cases) {
    const ListRun run = runStatements(c.text);
    EXPECT_EQ(run.statements, c.statements) << c.text;
    EXPECT_EQ(run.rest, "end") << c.text;
    EXPECT_FALSE(run.errors.empty()) << c.text;
    for (const std::string& error : run.errors) EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.text;
  }
}

TEST(SequentialStatementList, RecordsTheErrorOfEachBrokenStatement) {
  const ListRun run = runStatements("return x y;\nx := ;\nend");
  EXPECT_EQ(run.statements, "");
  ASSERT_EQ(run.errors.size(), 2u);
  EXPECT_EQ(run.errors[0].substr(0, 5), "1:10 ");
  EXPECT_NE(run.errors[0].find("expecting"), std::string::npos);
  EXPECT_NE(run.errors[0].find("';'"), std::string::npos);
  EXPECT_EQ(run.errors[1].substr(0, 4), "2:6 ");
}

TEST(SequentialStatementList, FailsWhenTheInputEndsInsideIt) {
  const ListRun run = runStatements("x := 1; y := ");
  EXPECT_EQ(run.result, ConsumedError);
  EXPECT_EQ(run.error.substr(0, 5), "1:14 ");
  // Recorded by the assignment's recovery and again by the list's, whose skips both fail.
  ASSERT_EQ(run.errors.size(), 2u);
  EXPECT_EQ(run.errors[0].substr(0, 5), "1:14 ");
  EXPECT_EQ(run.errors[1].substr(0, 5), "1:14 ");
}

TEST(SequentialStatementList, NoStatementFormMergesTheExpectedItemsOfAll) {
  const ListRun run = runStatements(") ; end");
  ASSERT_EQ(run.errors.size(), 1u);
  for (const char* word : {"\"wait\"", "\"if\"", "\"case\"", "\"case?\"", "\"null\"", "\"return\"", "\"for\"",
                           "\"while\"", "\"loop\"", "\"exit\"", "\"next\"", "\"report\"", "\"assert\""})
    EXPECT_NE(run.errors[0].find(word), std::string::npos) << word << " in " << run.errors[0];
}

TEST(SequentialStatementList, KeywordsSelectTheirFormsAsWholeWordsInAnyCase) {
  const ListCase cases[] = {
      {"RETURN; Return x; end", "return return e", 0, "end"},
      {"returns; return_value := 1; end", "call var", 0, "end"},
      {"iffy := 1; if_x; casey; end", "var call call", 0, "end"},
      {"NULL -- note\n ; null/*c*/; end", "null null", 0, "end"},
      {"whilex; while_ok(1); format_line; for_each(x); loops; end", "call call call call call", 0, "end"},
      {"exits := 1; next_state := idle; exit_flag; end", "var var call", 0, "end"},
      {"reporter; asserted(1); waiting; wait_for_clock; end", "call call call call", 0, "end"},
      // A keyword directly followed by "(" or a comment selects its form.
      {"return(1); wait--x\n; end", "return e wait", 0, "end"},
  };
  for (const ListCase& c : cases) expectList(c);
}

TEST(SequentialStatementList, DeepNestingFailsWithAMessageInsteadOfExhaustingTheStack) {
  std::string text;
  for (int i = 0; i < 400; ++i) text += "if c then\n";
  for (int i = 0; i < 400; ++i) text += "end if;\n";
  text += "end";
  const ListRun run = runStatements(text);
  bool tooDeep = false;
  for (const std::string& e : run.errors) tooDeep |= e.find("nesting too deep") != std::string::npos;
  EXPECT_TRUE(tooDeep);
}

}  // namespace
}  // namespace corvane::parser
