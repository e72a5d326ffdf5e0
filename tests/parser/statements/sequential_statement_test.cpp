/*
 * Reads one sequential statement at a time and checks the tree it leaves, the errors recorded on
 * the way and the text left over. OneStatement parses in its constructor and keeps the parser, so
 * a test can look at the result, the node and the recorded errors afterwards. These three belong
 * together: ConsumedOk without a node means either a form that is read but not kept or one that
 * was recovered, and only the number of recorded errors tells which. Forms without recovery of
 * their own return ConsumedError and record nothing.
 */
#include <gtest/gtest.h>

#include "parser/statements/sequential_statement.h"
#include "parser/statements/statement_list_fixture.h"
#include "parser/recovered_errors.h"

namespace corvane::parser {
namespace {

using namespace testing;
using namespace syntax;

// The one statement read from `text` by the statement choice of a list ending at "end".
struct OneStatement {
  // Kept after the parse because the tests read the unread rest, the current error and the
  // recovered errors from it.
  Input in;
  Outcome result = EmptyError;
  Opt<SequentialStatement> statement;
  explicit OneStatement(std::string_view text) : in(text) {
    // The stop names "end" as the terminator of the list that the statement is taken to stand in.
    // One statement is read, and what follows it stays in the input.
    result = parseSequentialStatement(in.p, StatementStop{StatementListEnd::End}, {}, statement);
  }
  // Kind must be the form that was parsed, since std::get throws on another one. The reference
  // points into this object, so the OneStatement has to be a named variable that outlives it.
  template <class Kind>
  const Kind& as() const {
    // A fatal ASSERT needs a function returning void, so this one can only be an EXPECT.
    EXPECT_TRUE(statement.has);
    return std::get<Kind>(*statement);
  }
};

// An optional part that is missing shows as a null pointer where it is an expression, and as an
// empty Opt where it is a loop label or a sensitivity list.
TEST(SequentialStatement, KeepsTheFieldsOfEachForm) {
  {
    OneStatement s("return;");
    EXPECT_EQ(s.as<SequentialReturn>().returnValue, nullptr);
  }
  {
    OneStatement s("return (a + b);");
    EXPECT_NE(s.as<SequentialReturn>().returnValue, nullptr);
  }
  {
    OneStatement s("exit;");
    EXPECT_FALSE(s.as<SequentialExit>().exit.loopLabel);
    EXPECT_EQ(s.as<SequentialExit>().exit.condition, nullptr);
  }
  {
    // The label is optional, so "When" must be seen as the keyword and not be taken for the name
    // of a loop.
    OneStatement s("EXIT When done;");
    EXPECT_FALSE(s.as<SequentialExit>().exit.loopLabel);
    EXPECT_EQ(str(s.as<SequentialExit>().exit.condition), "done");
  }
  {
    OneStatement s("next outer when i = 10;");
    EXPECT_EQ(*s.as<SequentialNext>().next.loopLabel, "outer");
    EXPECT_EQ(str(s.as<SequentialNext>().next.condition), "i=10");
  }
  {
    // The comment counts as white space: its word "leave" must not become the loop label.
    OneStatement s("exit -- leave\n;");
    EXPECT_FALSE(s.as<SequentialExit>().exit.loopLabel);
  }
  {
    OneStatement s("report \"m\";");
    EXPECT_EQ(s.as<SequentialReport>().report.severity, nullptr);
  }
  {
    OneStatement s("report\"m\" SEVERITY error;");
    EXPECT_EQ(str(s.as<SequentialReport>().report.severity), "error");
  }
  {
    OneStatement s("assert c;");
    const Assert& a = s.as<SequentialAssert>().assertion;
    EXPECT_EQ(str(a.condition), "c");
    EXPECT_EQ(a.report, nullptr);
    EXPECT_EQ(a.severity, nullptr);
  }
  {
    OneStatement s("assert c report \"m\" severity note;");
    const Assert& a = s.as<SequentialAssert>().assertion;
    EXPECT_NE(a.report, nullptr);
    EXPECT_EQ(str(a.severity), "note");
  }
  {
    OneStatement s("wait;");
    const Wait& w = s.as<SequentialWait>().wait;
    EXPECT_FALSE(w.sensitivity);
    EXPECT_EQ(w.condition, nullptr);
    EXPECT_EQ(w.timeout, nullptr);
  }
  {
    OneStatement s("WAIT on a, b until c for 10 ns;");
    const Wait& w = s.as<SequentialWait>().wait;
    ASSERT_TRUE(w.sensitivity);
    EXPECT_EQ(w.sensitivity->size(), 2u);
    EXPECT_EQ(str(w.condition), "c");
    EXPECT_NE(w.timeout, nullptr);
  }
  {
    // A name followed directly by ";" is a call without arguments, not an error.
    OneStatement s("foo;");
    const ProcedureCall& call = s.as<SequentialProcedureCall>().call;
    EXPECT_EQ(call.procedure.value.componentName, "foo");
    EXPECT_TRUE(call.arguments.positionalActuals.empty());
  }
  {
    OneStatement s("work.pkg.proc(1, x => 2);");
    EXPECT_EQ(s.as<SequentialProcedureCall>().call.procedure.value.componentName, "proc");
  }
  {
    OneStatement s("x := a + 1;");
    EXPECT_EQ(str(s.as<SequentialVarAssign>().assignment.value), "a+1");
  }
}

// Calls through a selected name of any length (a protected object's methods among them) and
// conditional variable assignments are read whole; the tree keeps the procedure's own name and
// the first value.
TEST(SequentialStatement, MethodCallsAndConditionalVariableAssignments) {
  struct Call {
    std::string text, procedure, prefix;
  } calls[] = {
      {"q.add(1, 2);", "add", ""},
      {"env.stop;", "stop", ""},
      {"tb.obj.m;", "m", "tb.obj"},
      {"a.b.c.d(1);", "d", ""},
  };
  for (const Call& c : calls) {
    OneStatement s(c.text);
    // Fatal, because the lines below take the node out of the statement; the message carries the
    // parser's error.
    ASSERT_EQ(s.result, ConsumedOk) << c.text << ": " << errorAt(s.in.p);
    EXPECT_EQ(s.in.rest(), "") << c.text;
    const InstComponent& unit = s.as<SequentialProcedureCall>().call.procedure.value;
    EXPECT_EQ(unit.componentName, c.procedure) << c.text;
    // The prefix is an optional pair, printed with a dot between its halves: "tb.obj.m" gives "tb"
    // and "obj", with "m" as the component name.
    EXPECT_EQ(unit.componentPrefix ? std::string(unit.componentPrefix->first) + "." + std::string(unit.componentPrefix->second) : "",
              c.prefix)
        << c.text;
  }
  for (const char* text : {"v := 1 when b else 0;", "v := 1 when b;", "v := a when b else c when d else e;",
                           "v := a when b else c when d;"}) {
    OneStatement s(text);
    ASSERT_EQ(s.result, ConsumedOk) << text << ": " << errorAt(s.in.p);
    EXPECT_EQ(s.in.rest(), "") << text;
    // Compares one character of the first value. The texts must begin with "v := ", which puts
    // that value at index 5.
    EXPECT_EQ(str(s.as<SequentialVarAssign>().assignment.value).substr(0, 1), std::string(text).substr(5, 1)) << text;
  }
  // An "else" value that is not the last takes its condition.
  OneStatement broken("v := a when b else c else d;");
  // The second "else" stands at column 22, right after the value c, where "when" or the end of the
  // statement is due.
  ASSERT_EQ(recoveredErrors(broken.in.p).size(), 1u);
  EXPECT_EQ(recoveredErrors(broken.in.p)[0].col, 22u);
  {
    OneStatement s("(a, b) <= c after 1 ns;");
    EXPECT_TRUE(std::holds_alternative<AggregateTarget>(s.as<SequentialSignalAssign>().assignment.target));
  }
}

// Force and release, and external names as targets: a force keeps its value as the waveform of
// a plain or conditional assignment, a release leaves no statement. Where "force" and "release"
// are names (VHDL-93), text that reads as before keeps its tree.
TEST(SequentialStatement, ForceReleaseAndExternalNameTargets) {
  // What follows the word decides. A value directly after it, as in "force '1'", or a mode, as in
  // "force in (a or b)", makes it a force, while "force(1)", "force - 1" and "force after 1 ns"
  // keep it as a name.
  struct Case {
    const char* text;
    std::string assignment;  // target " <= " value, or "-" for no statement
  } cases[] = {
      {"s <= force '1';", "s <= '1'"},
      {"s <= FORCE in '0';", "s <= '0'"},
      {"q <= force out a and b;", "q <= a and b"},
      {"v(0) <= force in (a or b);", "v(0) <= (a or b)"},
      {"s <= force '1' when c = 0 else '0';", "s <= '1' when c=0 else '0'"},
      {"s <= release in;", "-"},
      {"s <= Release out;", "-"},
      {"s <= release;", "s <= release"},
      {"s <= force;", "s <= force"},
      {"s <= force(1);", "s <= force(1)"},
      {"s <= force (a or b);", "s <= force(a or b)"},
      {"n <= force - 1;", "n <= force-1"},
      {"s <= force after 1 ns;", "s <= force after 1 ns"},
      {"s <= force when c else release;", "s <= force when c else release"},
      {"<<signal .tb.dut.x : bit>> <= force '1';", "<<signal .tb.dut.x : bit>> <= '1'"},
      {"<< signal ^.dut.v : bit_vector >>(0) <= '1' after 1 ns;", "<< signal ^.dut.v : bit_vector >>(0) <= '1' after 1 ns"},
      {"<<variable .tb.count : integer>> := 3;", "<<variable .tb.count : integer>> := 3"},
  };
  for (const Case& c : cases) {
    OneStatement s(c.text);
    ASSERT_EQ(s.result, ConsumedOk) << c.text << ": " << errorAt(s.in.p);
    EXPECT_EQ(s.in.rest(), "") << c.text;
    // Needed beside the comparison of the text: a release and a recovered statement both leave no
    // node, and only the count of errors separates them.
    EXPECT_EQ(recoveredErrors(s.in.p).size(), 0u) << c.text;
    std::string got = "-";
    // The kind is tested before std::get because the table mixes signal and variable targets with
    // releases that leave nothing to get.
    if (s.statement && std::holds_alternative<SequentialSignalAssign>(*s.statement)) {
      const ContinuousAssignment& a = std::get<SequentialSignalAssign>(*s.statement).assignment;
      got = str(a.target) + " <= " + str(a.value);
    } else if (s.statement && std::holds_alternative<SequentialVarAssign>(*s.statement)) {
      const VariableAssignment& a = std::get<SequentialVarAssign>(*s.statement).assignment;
      got = str(a.target) + " := " + str(a.value);
    }
    EXPECT_EQ(got, c.assignment) << c.text;
  }
  // Text that neither form reads whole is read as a plain assignment, with its errors.
  for (const char* text : {"s <= force '1' '0';", "s <= release in '1';", "<<signal .tb.x : bit <= '1';"}) {
    // Each text starts like a force, a release or an external name and then breaks: a second
    // value, a value after the mode, a missing ">>".
    OneStatement s(text);
    EXPECT_FALSE(s.statement.has) << text;
  }
}

// Selected signal and variable assignments in sequential code are read whole and keep no
// statement; a broken one is recorded and skipped like the other committed forms.
TEST(SequentialStatement, SelectedAssignmentsAreReadAndNotKept) {
  for (const char* text : {"with s select v := 1 when '1', 0 when others;",
                           "with n select v := a + b when 0 to 3 | 7, 0 when others;",
                           "with s select t <= '1' after 1 ns when '0' | '1', '0' when others;",
                           "WITH s SELECT t <= transport a when others;"}) {
    OneStatement s(text);
    ASSERT_EQ(s.result, ConsumedOk) << text << ": " << errorAt(s.in.p);
    EXPECT_EQ(s.in.rest(), "") << text;
    // An empty statement is the expected outcome here, so the absence of recorded errors is what
    // shows that the text was accepted.
    EXPECT_EQ(recoveredErrors(s.in.p).size(), 0u) << text;
    EXPECT_FALSE(s.statement.has) << text;
  }
  for (const char* text : {"with s select v := 1 when;", "with s select v = 1 when others;", "with s v := 1;"}) {
    OneStatement s(text);
    EXPECT_EQ(s.result, ConsumedOk) << text;
    // The result and the missing node are the same as for the accepted texts above. The one
    // recorded error is the difference: no choice after "when", "=" in place of ":=", or no
    // "select".
    EXPECT_EQ(recoveredErrors(s.in.p).size(), 1u) << text;
    EXPECT_FALSE(s.statement.has) << text;
  }
}

// The skip turns the failure into ConsumedOk, so the enclosing list can go on. Exactly one error
// is expected, which also catches one recorded twice. The order of parts matters: in "assert c
// severity note report" the report comes too late.
TEST(SequentialStatement, ACommittedFormThatRecoversYieldsNoStatement) {
  const char* texts[] = {"return 1 2;", "exit 5;", "exit outer inner;", "exit when ;", "next when;", "report;",
                         "report \"m\" severity;", "assert;", "assert c severity note report \"m\";", "wait 5;",
                         "wait until ;", "x <= ;", "x := ;", "case s end case;", "loop end;"};
  for (const char* text : texts) {
    OneStatement s(text);
    EXPECT_EQ(s.result, ConsumedOk) << text;
    EXPECT_FALSE(s.statement) << text;
    EXPECT_EQ(s.in.p.recovered.size(), 1u) << text;
  }
  // A broken head costs its statement nothing.
  for (const char* text : {"if then end if;", "for loop end loop;", "while loop end loop;", "case is when others => end case;"}) {
    // The condition, scheme or selector is missing, but the body and its closer can still be read,
    // so the node is kept along with the recorded error.
    OneStatement s(text);
    EXPECT_EQ(s.result, ConsumedOk) << text;
    EXPECT_TRUE(s.statement) << text;
    EXPECT_EQ(s.in.p.recovered.size(), 1u) << text;
  }
}

// The first word has been read, so the result is ConsumedError and not EmptyError. Recording and
// skipping are left to the statement list that calls the form.
TEST(SequentialStatement, FormsWithoutRecoveryFailAfterTheirFirstWord) {
  for (const char* text : {"null x;", "foo bar;", "foo(1;", "a.b c;"}) {
    OneStatement s(text);
    EXPECT_EQ(s.result, ConsumedError) << text;
    EXPECT_TRUE(s.in.p.recovered.empty()) << text;
  }
}

// The items shrink as parts are read: after "assert c" both "report" and "severity" are open,
// after "report \"m\"" only "severity". The search is for substrings, so further expected items do
// no harm.
TEST(SequentialStatement, RecordedErrorsListWhatTheOptionalPartsCouldHaveBeen) {
  const struct {
    std::string_view text;
    std::vector<std::string_view> expected;
  } cases[] = {
      {"exit 5;", {"\"when\"", "';'"}},
      {"exit outer 5;", {"\"when\"", "';'"}},
      {"report \"m\" x;", {"\"severity\"", "';'"}},
      {"assert c x;", {"\"report\"", "\"severity\"", "';'"}},
      {"wait 5;", {"\"on\"", "\"until\"", "\"for\"", "';'"}},
  };
  for (const auto& c : cases) {
    OneStatement s(c.text);
    ASSERT_EQ(s.in.p.recovered.size(), 1u) << c.text;
    const std::string error = parseErrorLine(recoveredErrors(s.in.p)[0]);
    for (std::string_view item : c.expected) EXPECT_NE(error.find(item), std::string::npos) << item << " in " << error;
  }
}

TEST(SequentialStatement, AKeywordAtTheEndOfTheInputFailsWithItsRecordedError) {
  for (const char* text : {"exit", "return", "wait", "report"}) {
    OneStatement s(text);
    EXPECT_EQ(s.result, ConsumedError) << text;
    ASSERT_EQ(s.in.p.recovered.size(), 1u) << text;
    // The error returned and the one recorded must point at the same column, so a skip that fails
    // at the end of the input does not move the position reported.
    EXPECT_EQ(materialize(s.in.p.err, s.in.p.text).col, s.in.p.recovered[0].at.col) << text;
  }
}

// "case?" begins with the whole word "case", so the plain form, tried first, would commit and then
// fail at the "?". The selector s follows six characters in the first text and five in the second,
// hence columns 7 and 6.
TEST(SequentialStatement, CaseQuestionIsTriedBeforeCase) {
  OneStatement question("case? s is when others => null; end case?;");
  OneStatement plain("case s is when others => null; end case;");
  ASSERT_TRUE(question.statement);
  ASSERT_TRUE(plain.statement);
  // The selector starts one column later after "case?"; nothing else tells them apart.
  EXPECT_EQ(question.as<SequentialCase>().caseStatement.selector.start.col, 7u);
  EXPECT_EQ(plain.as<SequentialCase>().caseStatement.selector.start.col, 6u);
}

}  // namespace
}  // namespace corvane::parser
