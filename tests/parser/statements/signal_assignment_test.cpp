/*
 * Checks how a signal assignment is read piece by piece: target, delay mechanism, waveform, the
 * whole right side, and then a complete statement. Most tests are tables whose rows hold the text,
 * the expected outcome, the value's text after a success or the positioned error line after a
 * failure, and the input left. The outcome says two things at once, whether the reading succeeded
 * and whether it consumed input. The Empty outcomes here leave the whole text in place, so a
 * caller can still try another production on it. The last tests call productions directly, to see
 * recorded errors and a very long input.
 */
#include <gtest/gtest.h>

#include "parser/lexical/labels.h"
#include "parser/statements/assignment_target.h"
#include "parser/statements/delay_mechanism.h"
#include "parser/statements/signal_assignment.h"
#include "parser/statements/waveform.h"
#include "parser/production_fixture.h"

namespace corvane::parser::testing {
namespace {

// The target stops before the assignment symbol, so "<=" and ":=" both stay in the input left and
// either may follow. An aggregate prints only its element targets: "(a => b, 1 | 2 => c, others =>
// d)" becomes "(b, c, d)", without the choices. After the "(" has been read a failure counts as
// consumed: "(a,)" fails at column 4 with ") <= c" left. "3" fails on the first character and
// consumes nothing.
TEST(AssignmentTarget, NamesAndAggregates) {
  const Case cases[] = {
      {"q <= d", ConsumedOk, "q", "<= d"},
      {"r.f(3) := 0", ConsumedOk, "r.f(3)", ":= 0"},
      {"(a, b) <= c", ConsumedOk, "(a, b)", "<= c"},
      {"() <= c", ConsumedOk, "()", "<= c"},
      {"(a,) <= c", ConsumedError, "1:4 unexpected ')' expecting '\\', '_', or letter ", ") <= c"},
      {"(a => b, 1 | 2 => c, others => d) <= c", ConsumedOk, "(b, c, d)", "<= c"},
      {"(a => ) <= c", ConsumedError, "1:7 unexpected ')' expecting \"--\", \"/*\", '\\', '_', letter, or white space ", ") <= c"},
      {"3 <= c", EmptyError, "1:1 unexpected '3' expecting '(', '\\', '_', or letter ", "3 <= c"},
  };
  for (const Case& c : cases) check<syntax::AssignmentTarget>(c, parseAssignmentTarget);
}

// A head is the target together with its symbol and the blanks or comments around that symbol. On
// failure the whole text is given back, however far reading got: "proc(a, b);" fails at column 11,
// yet the outcome is EmptyError and nothing is lost, so the text can still be read as a call. The
// same "(a,) <= c" that is a ConsumedError for the bare target is an EmptyError here. The error
// keeps its far position even though the input goes back to the start.
TEST(AssignmentTarget, HeadsAreTriedAsAUnit) {
  const Case signal[] = {
      {"q<=d", ConsumedOk, "q", "d"},
      {"q /* c */ <= -- c\n d", ConsumedOk, "q", "d"},
      {"(a, b) <= c", ConsumedOk, "(a, b)", "c"},
      {"v := 1", EmptyError, "1:3 unexpected \":=\" expecting \"--\", \"/*\", \"<=\", '(', '.', or white space ", "v := 1"},
      {"proc(a, b);", EmptyError, "1:11 unexpected ';' expecting \"<=\", '(', or '.' ", "proc(a, b);"},
      {"(a,) <= c", EmptyError, "1:4 unexpected ')' expecting '\\', '_', or letter ", "(a,) <= c"},
      {"(a => b) <= c", ConsumedOk, "(b)", "c"},
      {"(a => b) := c", EmptyError, "1:10 unexpected \":=\" expecting \"--\", \"/*\", \"<=\", or white space ", "(a => b) := c"},
  };
  for (const Case& c : signal) check<syntax::AssignmentTarget>(c, parseSignalAssignmentHead);
  // The variable head differs in the symbol it wants. "q <= d" fails at column 3, where ":=" is
  // expected, just as "v := 1" fails for the signal head, so neither head takes the other's
  // statement.
  const Case variable[] = {
      {"r.f(3) := 0", ConsumedOk, "r.f(3)", "0"},
      {"q <= d", EmptyError, "1:3 unexpected \"<=\" expecting \"--\", \"/*\", \":=\", '(', '.', or white space ", "q <= d"},
  };
  for (const Case& c : variable) check<syntax::AssignmentTarget>(c, parseVariableAssignmentHead);
}

// Keeps an absent mechanism apart from a written "inertial". The reject time is not part of this
// text, so "reject 1 ns inertial" also prints as "inertial".
std::string delayText(const syntax::Opt<syntax::DelayMechanism>& d) {
  if (!d) return "none";
  return *d == syntax::DelayMechanism::Transport ? "transport" : "inertial";
}

// Keywords match in any letter case but only as whole words, so "transported" and "rejected" count
// as no mechanism and stay unread. Absence is a success, EmptyOk. Once "reject" is read, a time
// and "inertial" must follow: "reject 5 ns transport a" fails at column 13. That message quotes
// "transpor" because it shows eight characters, the length of the expected "inertial".
TEST(DelayMechanism, KeywordsAndRejectTime) {
  const Case cases[] = {
      {"transport a", ConsumedOk, "transport", "a"},
      {"inertial a", ConsumedOk, "inertial", "a"},
      {"ReJeCt 1 ns INERTIAL a", ConsumedOk, "inertial", "a"},
      {"TRANSPORT;", ConsumedOk, "transport", ";"},
      {"a after 2 ns", EmptyOk, "none", "a after 2 ns"},
      {"transported", EmptyOk, "none", "transported"},
      {"rejected", EmptyOk, "none", "rejected"},
      {"reject 5 ns transport a", ConsumedError, "1:13 unexpected \"transpor\" expecting \"inertial\" or the rest of term ", "transport a"},
      {"reject inertial a", ConsumedError, "1:8 unexpected reserved word \"inertial\" expecting \"--\", \"/*\", \"??\", '+', '-', term, or white space ", "inertial a"},
  };
  for (const Case& c : cases) check<syntax::Opt<syntax::DelayMechanism>>(c, parseDelayMechanism, delayText);
}

// Success without input must still leave the three keywords as hints. A later failure at the same
// place can then name them, as the waveform error for a lone ";" does in the next test.
TEST(DelayMechanism, AbsentLeavesItsKeywordsAsHints) {
  Input in(";");
  syntax::Opt<syntax::DelayMechanism> d;
  ASSERT_EQ(parseDelayMechanism(in.p, d), EmptyOk);
  EXPECT_EQ(firstHint(in.p), "\"inertial\", \"reject\", \"transport\"");
}

// A waveform ends quietly at the first thing it cannot use, so "a b" succeeds and leaves "b", and
// a "when" is left for the caller. After a comma, "after" or "guarded" something must follow, and
// its absence is a ConsumedError. "guarded" is accepted but does not show in the value's text,
// while the delay mechanism does. "guarded_sig" is an ordinary name because the keyword has to end
// there.
TEST(Waveform, Elements) {
  const Case cases[] = {
      {"a;", ConsumedOk, "a", ";"},
      {"guarded a;", ConsumedOk, "a", ";"},
      {"GUARDED a;", ConsumedOk, "a", ";"},
      {"transport a after 5 ns, b after 10 ns;", ConsumedOk, "transport a after 5 ns, b after 10 ns", ";"},
      {"a after 10 ns when c else b;", ConsumedOk, "a after 10 ns", "when c else b;"},
      // A name after the time is left to what follows, which wants the ";" there.
      {"a after t_clk ns;", ConsumedOk, "a after t_clk", "ns;"},
      {"null after 5 ns;", ConsumedOk, "null after 5 ns", ";"},
      {"unaffected;", ConsumedOk, "unaffected", ";"},
      {"guarded_sig;", ConsumedOk, "guarded_sig", ";"},
      {"a b", ConsumedOk, "a", "b"},
      {"a, ;", ConsumedError, "1:4 unexpected ';' expecting \"--\", \"/*\", \"??\", '+', '-', '_', letter, term, or white space ", ";"},
      {"a after ;", ConsumedError, "1:9 unexpected ';' expecting \"--\", \"/*\", \"??\", '+', '-', '_', letter, term, or white space ", ";"},
      {"guarded ;", ConsumedError, "1:9 unexpected ';' expecting \"--\", \"/*\", \"??\", \"inertial\", \"reject\", \"transport\", '+', '-', '_', letter, term, or white space ", ";"},
      {";", EmptyError, "1:1 unexpected ';' expecting \"??\", \"guarded\", \"inertial\", \"reject\", \"transport\", '+', '-', '_', letter, or term ", ";"},
  };
  for (const Case& c : cases) check<syntax::WaveForm>(c, parseWaveform);
}

// The right side is read through its ";" and the blanks after it, which is why "e; x" leaves "x".
// A chain may end in a plain waveform or in a condition, so "a when c else b when d" is complete
// without a last "else".
TEST(SignalAssignment, PlainAndConditionalForms) {
  const Case cases[] = {
      {"a;", ConsumedOk, "a", ""},
      {"a when c;", ConsumedOk, "a when c", ""},
      {"a when c else b;", ConsumedOk, "a when c else b", ""},
      {"a when c else b when d;", ConsumedOk, "a when c else b when d", ""},
      {"a when c else b when d else e; x", ConsumedOk, "a when c else b when d else e", "x"},
      {"a WHEN c Else b;", ConsumedOk, "a when c else b", ""},
  };
  for (const Case& c : cases) check<syntax::AssignmentValue>(c, parseSignalAssignment);
}

// Only the lone ";" is an EmptyError, since in the other rows something was read first. A word
// that merely starts like a keyword does not put that keyword among the expectations: "a
// whenever;" lists no "when", while "a else b;" does.
TEST(SignalAssignment, Errors) {
  const Case cases[] = {
      {";", EmptyError, "1:1 unexpected ';' expecting \"??\", \"guarded\", \"inertial\", \"reject\", \"transport\", '+', '-', '_', letter, or term ", ";"},
      {"guarded ;", ConsumedError, "1:9 unexpected ';' expecting \"--\", \"/*\", \"??\", \"inertial\", \"reject\", \"transport\", '+', '-', '_', letter, term, or white space ", ";"},
      {"a whenever;", ConsumedError, "1:3 unexpected 'w' expecting \"after\", ''', '(', ',', '.', ';', or the rest of term ", "whenever;"},
      {"a else b;", ConsumedError, "1:3 unexpected 'e' expecting \"after\", \"when\", ''', '(', ',', '.', ';', or the rest of term ", "else b;"},
      {"a when c b;", ConsumedError, "1:10 unexpected 'b' expecting \"else\", ''', '(', '.', ';', or the rest of term ", "b;"},
      // The broken last group is given back; its "else" is read again as the final branch.
      {"a when c else b when (;", ConsumedError, "1:17 unexpected 'w' expecting \"after\", ''', '(', ',', '.', ';', or the rest of term ", "when (;"},
      {"a when c else;", ConsumedError, "1:14 unexpected ';' expecting \"??\", '+', '-', '_', letter, or term ", ";"},
      {"a when;", ConsumedError, "1:7 unexpected ';' expecting \"??\", '+', '-', '_', letter, or term ", ";"},
      // A delay mechanism stands once, before the first waveform.
      {"a when c else transport b;", ConsumedError, "1:15 unexpected reserved word \"transport\" expecting \"--\", \"/*\", \"??\", '+', '-', term, or white space ", "transport b;"},
      {"inertial a after 1 ns when c else reject 2 ns inertial b when d else c;", ConsumedError,
       "1:35 unexpected reserved word \"reject\" expecting \"--\", \"/*\", \"??\", '+', '-', term, or white space ", "reject 2 ns inertial b when d else c;"},
  };
  for (const Case& c : cases) check<syntax::AssignmentValue>(c, parseSignalAssignment);
}

TEST(SignalAssignment, StatementRecordsAndResynchronises) {
  {
    // The head succeeds here, so the later failure belongs to this statement. The error is
    // recorded at column 13, the ";" where a condition was due, and reading resumes just after
    // that ";".
    Input in("q <= a when ; r <= b;");
    syntax::Opt<syntax::ContinuousAssignment> out;
    // ConsumedOk does not mean that a statement was built. A caller has to test the optional as
    // well, because after a recovery it is empty.
    EXPECT_EQ(parseSignalAssignmentStatement(in.p, failThing, out), ConsumedOk);
    EXPECT_FALSE(out);
    EXPECT_EQ(lastRecorded(in.p),
              "1:13 unexpected \"; r \" expecting \"--\", \"/*\", \"??\", '+', '-', '_', letter, term, or white space ");
    EXPECT_EQ(in.rest(), "r <= b;");
  }
  {
    Input in("q <= a when c else b;");
    syntax::Opt<syntax::ContinuousAssignment> out;
    EXPECT_EQ(parseSignalAssignmentStatement(in.p, failThing, out), ConsumedOk);
    ASSERT_TRUE(out);
    EXPECT_EQ(str(out->target) + " <= " + str(out->value), "q <= a when c else b");
    EXPECT_TRUE(in.p.recovered.empty());
  }
  {
    // No "<=" follows the name, so the head fails, nothing is recorded and the text may still be
    // another statement. Recording an error here would blame a valid procedure call.
    Input in("proc(a);");
    syntax::Opt<syntax::ContinuousAssignment> out;
    EXPECT_EQ(parseSignalAssignmentStatement(in.p, failThing, out), EmptyError);
    EXPECT_TRUE(in.p.recovered.empty());
  }
}

// Guards against reading or storing the chain by recursion, where each group would cost stack
// depth and a long input could exhaust it.
TEST(SignalAssignment, LongChainsDoNotNest) {
  std::string text = "a";
  for (int i = 0; i < 20000; ++i) text += " when c else a";
  text += ";";
  Input in(text);
  syntax::AssignmentValue value;
  ASSERT_EQ(parseSignalAssignment(in.p, value), ConsumedOk);
  // Each added " when c else a" contributes one conditional waveform, and the last "a" is the
  // final else branch, so the count is 20000 and not 20001. std::get throws if the value holds
  // another alternative.
  EXPECT_EQ(std::get<syntax::WhenElse>(value).conditionalWaveforms.size(), 20000u);
}

}  // namespace
}  // namespace corvane::parser::testing
