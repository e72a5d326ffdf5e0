#include <gtest/gtest.h>

#include "parser/lexical/labels.h"
#include "parser/statements/assignment_target.h"
#include "parser/statements/delay_mechanism.h"
#include "parser/statements/signal_assignment.h"
#include "parser/statements/waveform.h"
#include "parser/production_fixture.h"

namespace corvane::parser::testing {
namespace {

TEST(AssignmentTarget, NamesAndAggregates) {
  const Case cases[] = {
      {"q <= d", COk, "q", "<= d"},
      {"r.f(3) := 0", COk, "r.f(3)", ":= 0"},
      {"(a, b) <= c", COk, "(a, b)", "<= c"},
      {"() <= c", COk, "()", "<= c"},
      {"(a,) <= c", CErr, "1:4 unexpected ')' expecting '\\', '_', or letter ", ") <= c"},
      {"(a => b) <= c", CErr, "1:4 unexpected '=' expecting \"--\", \"/*\", '(', ')', ',', '.', or white space ", "=> b) <= c"},
      {"3 <= c", EErr, "1:1 unexpected '3' expecting '(', '\\', '_', or letter ", "3 <= c"},
  };
  for (const Case& c : cases) check<syntax::LVar>(c, parseAssignmentTarget);
}

TEST(AssignmentTarget, HeadsAreTriedAsAUnit) {
  const Case signal[] = {
      {"q<=d", COk, "q", "d"},
      {"q /* c */ <= -- c\n d", COk, "q", "d"},
      {"(a, b) <= c", COk, "(a, b)", "c"},
      {"v := 1", EErr, "1:3 unexpected \":=\" expecting \"--\", \"/*\", \"<=\", '(', '.', or white space ", "v := 1"},
      {"proc(a, b);", EErr, "1:11 unexpected ';' expecting \"<=\", '(', or '.' ", "proc(a, b);"},
      {"(a,) <= c", EErr, "1:4 unexpected ')' expecting '\\', '_', or letter ", "(a,) <= c"},
      {"(a => b) <= c", EErr, "1:4 unexpected '=' expecting \"--\", \"/*\", '(', ')', ',', '.', or white space ", "(a => b) <= c"},
  };
  for (const Case& c : signal) check<syntax::LVar>(c, parseSignalAssignmentHead);
  const Case variable[] = {
      {"r.f(3) := 0", COk, "r.f(3)", "0"},
      {"q <= d", EErr, "1:3 unexpected \"<=\" expecting \"--\", \"/*\", \":=\", '(', '.', or white space ", "q <= d"},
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
      {"reject 5 ns transport a", CErr, "1:13 unexpected \"transpor\" expecting \"inertial\" or the rest of term ", "transport a"},
      {"reject inertial a", CErr, "1:8 unexpected reserved word \"inertial\" expecting \"--\", \"/*\", \"??\", '+', '-', term, or white space ", "inertial a"},
  };
  for (const Case& c : cases) check<syntax::Opt<syntax::DelayMechanism>>(c, parseDelayMechanism, delayText);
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
      {"transport a after 5 ns, b after 10 ns;", COk, "transport a after 5ns, b after 10ns", ";"},
      {"a after 10 ns when c else b;", COk, "a after 10ns", "when c else b;"},
      {"a after t_clk ns;", COk, "a after t_clk", ";"},
      {"null after 5 ns;", COk, "something else after 5ns", ";"},
      {"unaffected;", COk, "unaffected", ";"},
      {"guarded_sig;", COk, "guarded_sig", ";"},
      {"a b", COk, "a", "b"},
      {"a, ;", CErr, "1:4 unexpected ';' expecting \"--\", \"/*\", \"??\", '+', '-', '_', letter, term, or white space ", ";"},
      {"a after ;", CErr, "1:9 unexpected ';' expecting \"--\", \"/*\", \"??\", '+', '-', '_', letter, term, or white space ", ";"},
      {"guarded ;", CErr, "1:9 unexpected ';' expecting \"--\", \"/*\", \"??\", \"inertial\", \"reject\", \"transport\", '+', '-', '_', letter, term, or white space ", ";"},
      {";", EErr, "1:1 unexpected ';' expecting \"??\", \"guarded\", \"inertial\", \"reject\", \"transport\", '+', '-', '_', letter, or term ", ";"},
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
  };
  for (const Case& c : cases) check<syntax::AssignmentValue>(c, parseSignalAssignment);
}

TEST(SignalAssignment, Errors) {
  const Case cases[] = {
      {";", EErr, "1:1 unexpected ';' expecting \"??\", \"guarded\", \"inertial\", \"reject\", \"transport\", '+', '-', '_', letter, or term ", ";"},
      {"guarded ;", CErr, "1:9 unexpected ';' expecting \"--\", \"/*\", \"??\", \"inertial\", \"reject\", \"transport\", '+', '-', '_', letter, term, or white space ", ";"},
      {"a whenever;", CErr, "1:3 unexpected 'w' expecting \"after\", ''', '(', ',', '.', ';', or the rest of term ", "whenever;"},
      {"a else b;", CErr, "1:3 unexpected 'e' expecting \"after\", \"when\", ''', '(', ',', '.', ';', or the rest of term ", "else b;"},
      {"a when c b;", CErr, "1:10 unexpected 'b' expecting \"else\", ''', '(', '.', ';', or the rest of term ", "b;"},
      // The broken last group is given back; its "else" is read again as the final branch.
      {"a when c else b when (;", CErr, "1:17 unexpected 'w' expecting \"after\", ''', '(', ',', '.', ';', or the rest of term ", "when (;"},
      {"a when c else;", CErr, "1:14 unexpected ';' expecting \"??\", '+', '-', '_', letter, or term ", ";"},
      {"a when;", CErr, "1:7 unexpected ';' expecting \"??\", '+', '-', '_', letter, or term ", ";"},
      // A delay mechanism stands once, before the first waveform.
      {"a when c else transport b;", CErr, "1:15 unexpected reserved word \"transport\" expecting \"--\", \"/*\", \"??\", '+', '-', term, or white space ", "transport b;"},
      {"inertial a after 1 ns when c else reject 2 ns inertial b when d else c;", CErr,
       "1:35 unexpected reserved word \"reject\" expecting \"--\", \"/*\", \"??\", '+', '-', term, or white space ", "reject 2 ns inertial b when d else c;"},
  };
  for (const Case& c : cases) check<syntax::AssignmentValue>(c, parseSignalAssignment);
}

TEST(SignalAssignment, StatementRecordsAndResynchronises) {
  {
    Input in("q <= a when ; r <= b;");
    syntax::Opt<syntax::ContinuousAssignment> out;
    EXPECT_EQ(parseSignalAssignmentStatement(in.p, failThing, out), COk);
    EXPECT_FALSE(out.hasValue());
    EXPECT_EQ(lastRecorded(in.p),
              "1:13 unexpected \"; r \" expecting \"--\", \"/*\", \"??\", '+', '-', '_', letter, term, or white space ");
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
