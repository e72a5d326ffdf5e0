#include <gtest/gtest.h>

#include "parser/lexical/labels.h"
#include "parser/statements/assignment_target.h"
#include "parser/statements/delay_mechanism.h"
#include "parser/statements/signal_assignment.h"
#include "parser/statements/waveform.h"
#include "statements/statement_fixture.h"

namespace corvane::parser::testing {
namespace {

struct Case {
  std::string_view text;
  Res res;
  std::string expected;  // the value's text after a success, the error after a failure
  std::string rest;
};

template <class T, class Production>
void check(const Case& c, Production&& production) {
  const Outcome o = run<T>(c.text, production);
  EXPECT_EQ(o.res, c.res) << c.text << ": " << resName(o.res) << " " << o.error;
  EXPECT_EQ(isOk(o.res) ? o.value : o.error, c.expected) << c.text;
  EXPECT_EQ(o.rest, c.rest) << c.text;
}

TEST(AssignmentTarget, NamesAndAggregates) {
  const Case cases[] = {
      {"q <= d", COk, "q", "d"},
      {"r.f(3) := 0", COk, "r.f(3)", ":= 0"},
      {"(a, b) <= c", COk, "(a, b)", "c"},
      {"() <= c", COk, "()", "c"},
      {"(a,) <= c", CErr, "TODO", ") <= c"},
      {"(a => b) <= c", CErr, "TODO", "=> b) <= c"},
      {"3 <= c", EErr, "TODO", "3 <= c"},
  };
  for (const Case& c : cases) check<syntax::LVar>(c, parseAssignmentTarget);
}

TEST(AssignmentTarget, HeadsAreTriedAsAUnit) {
  const Case signal[] = {
      {"q<=d", COk, "q", "d"},
      {"q /* c */ <= -- c\n d", COk, "q", "d"},
      {"(a, b) <= c", COk, "(a, b)", "c"},
      {"v := 1", EErr, "TODO", "v := 1"},
      {"proc(a, b);", EErr, "TODO", "proc(a, b);"},
      {"(a,) <= c", EErr, "TODO", "(a,) <= c"},
      {"(a => b) <= c", EErr, "TODO", "(a => b) <= c"},
  };
  for (const Case& c : signal) check<syntax::LVar>(c, parseSignalAssignmentHead);
  const Case variable[] = {
      {"r.f(3) := 0", COk, "r.f(3)", "0"},
      {"q <= d", EErr, "TODO", "q <= d"},
  };
  for (const Case& c : variable) check<syntax::LVar>(c, parseVariableAssignmentHead);
}

std::string delayText(const syntax::Opt<syntax::DelayMechanism>& d) {
  if (!d) return "none";
  return *d == syntax::DelayMechanism::Transport ? "transport" : "inertial";
}

TEST(DelayMechanism, KeywordsAndRejectTime) {
  const Case cases[] = {
      {"transport a", COk, "transport", "a"},
      {"inertial a", COk, "inertial", "a"},
      {"ReJeCt 1 ns INERTIAL a", COk, "inertial", "a"},
      {"TRANSPORT;", COk, "transport", ";"},
      {"a after 2 ns", EOk, "none", "a after 2 ns"},
      {"transported", EOk, "none", "transported"},
      {"rejected", EOk, "none", "rejected"},
      {"reject 5 ns transport a", CErr, "TODO", "transport a"},
      {"reject inertial a", CErr, "TODO", "inertial a"},
  };
  for (const Case& c : cases) {
    const Outcome o = run<syntax::Opt<syntax::DelayMechanism>>(c.text, parseDelayMechanism, delayText);
    EXPECT_EQ(o.res, c.res) << c.text;
    EXPECT_EQ(isOk(o.res) ? o.value : o.error, c.expected) << c.text;
    EXPECT_EQ(o.rest, c.rest) << c.text;
  }
}

TEST(DelayMechanism, AbsentLeavesItsKeywordsAsHints) {
  Input in(";");
  syntax::Opt<syntax::DelayMechanism> d;
  ASSERT_EQ(parseDelayMechanism(in.p, d), EOk);
  EXPECT_EQ(firstHint(in.p), "\"inertial\", \"reject\", \"transport\"");
}

TEST(Waveform, Elements) {
  const Case cases[] = {
      {"a;", COk, "a", ";"},
      {"guarded a;", COk, "a", ";"},
      {"GUARDED a;", COk, "a", ";"},
      {"transport a after 5 ns, b after 10 ns;", COk, "transport a after 5 ns, b after 10 ns", ";"},
      {"a after 10 ns when c else b;", COk, "a after 10 ns", "when c else b;"},
      {"a after t_clk ns;", COk, "a after t_clk", ";"},
      {"null after 5 ns;", COk, "null after 5 ns", ";"},
      {"unaffected;", COk, "unaffected", ";"},
      {"guarded_sig;", COk, "guarded_sig", ";"},
      {"a b", COk, "a", "b"},
      {"a, ;", CErr, "TODO", ";"},
      {"a after ;", CErr, "TODO", ";"},
      {"guarded ;", CErr, "TODO", ";"},
      {";", EErr, "TODO", ";"},
  };
  for (const Case& c : cases) check<syntax::WaveForm>(c, parseWaveform);
}

TEST(SignalAssignment, PlainAndConditionalForms) {
  const Case cases[] = {
      {"a;", COk, "a", ""},
      {"a when c;", COk, "a when c", ""},
      {"a when c else b;", COk, "a when c else b", ""},
      {"a when c else b when d;", COk, "a when c else b when d", ""},
      {"a when c else b when d else e; x", COk, "a when c else b when d else e", "x"},
      {"a WHEN c Else b;", COk, "a when c else b", ""},
      {"a when c else transport b;", COk, "a when c else transport b", ""},
      {"inertial a after 1 ns when c else reject 2 ns inertial b when d else c;", COk,
       "inertial a after 1 ns when c else inertial b when d else c", ""},
  };
  for (const Case& c : cases) check<syntax::AssignmentValue>(c, parseSignalAssignment);
}

TEST(SignalAssignment, Errors) {
  const Case cases[] = {
      {";", EErr, "TODO", ";"},
      {"guarded ;", CErr, "TODO", ";"},
      {"a whenever;", CErr, "TODO", "whenever;"},
      {"a else b;", CErr, "TODO", "else b;"},
      {"a when c b;", CErr, "TODO", "b;"},
      // The broken last group is given back; its "else" is read again as the final branch.
      {"a when c else b when (;", CErr, "TODO", "when (;"},
      {"a when c else;", CErr, "TODO", ";"},
      {"a when;", CErr, "TODO", ";"},
  };
  for (const Case& c : cases) check<syntax::AssignmentValue>(c, parseSignalAssignment);
}

TEST(SignalAssignment, StatementRecordsAndResynchronises) {
  {
    Input in("q <= a when ; r <= b;");
    syntax::Opt<syntax::ContinuousAssignment> out;
    EXPECT_EQ(parseSignalAssignmentStatement(in.p, failThing, out), COk);
    EXPECT_FALSE(out.hasValue());
    EXPECT_EQ(lastRecorded(in.p), "TODO");
    EXPECT_EQ(in.rest(), "r <= b;");
  }
  {
    Input in("q <= a when c else b;");
    syntax::Opt<syntax::ContinuousAssignment> out;
    EXPECT_EQ(parseSignalAssignmentStatement(in.p, failThing, out), COk);
    ASSERT_TRUE(out.hasValue());
    EXPECT_EQ(str(out->target) + " <= " + str(out->value), "q <= a when c else b");
    EXPECT_TRUE(in.p.recovered.empty());
  }
  {
    Input in("proc(a);");
    syntax::Opt<syntax::ContinuousAssignment> out;
    EXPECT_EQ(parseSignalAssignmentStatement(in.p, failThing, out), EErr);
    EXPECT_TRUE(in.p.recovered.empty());
  }
}

TEST(SignalAssignment, LongChainsDoNotNest) {
  std::string text = "a";
  for (int i = 0; i < 20000; ++i) text += " when c else a";
  text += ";";
  Input in(text);
  syntax::AssignmentValue value;
  ASSERT_EQ(parseSignalAssignment(in.p, value), COk);
  EXPECT_EQ(std::get<syntax::WhenElse>(value).conditionalWaveforms.size(), 20000u);
}

}  // namespace
}  // namespace corvane::parser::testing
