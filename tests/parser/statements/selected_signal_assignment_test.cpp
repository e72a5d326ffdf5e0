/*
 * Checks how a selected signal assignment is read, printed and recovered from, with tables of
 * texts that go row by row through check. That helper hands checkRecovering two callables, one
 * that parses with statementStart as the place to stop skipping and one that prints the node. A
 * row gives the text, the result, the printed node or "absent", the error and the unread rest. The
 * last case calls the production directly, because it compares two errors held by the same parser.
 */
#include <gtest/gtest.h>

#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/labels.h"
#include "parser/statements/assignment_target.h"
#include "parser/statements/selected_signal_assignment.h"
#include "parser/production_fixture.h"

namespace corvane::parser::testing {
namespace {

// The concurrent-statement start set in miniature: "end", "with", or a target followed by "<=".
Outcome statementStart(Parser& p) {
  return alt(
      p, [](Parser& p) { return reservedKw(p, Kw::End); }, [](Parser& p) { return reservedKw(p, Kw::With); },
      [](Parser& p) {
        // Only the match matters to the skip, so the target that was read is thrown away with this
        // local.
        syntax::AssignmentTarget target;
        return parseSignalAssignmentHead(p, target);
      });
}

// Among concurrent statements.
void check(const RecoveredCase& c) {
  checkRecovering<syntax::WithSelect>(
      c,
      [](Parser& p, syntax::Opt<syntax::WithSelect>& out) {
        // The production takes the start set as an extra argument; binding it here leaves the
        // parser and the output slot as the only parameters.
        return parseSelectedSignalAssignment(p, statementStart, out);
      },
      [](const syntax::WithSelect& w) { return str(w); });
}

// "others" is a choice only as a whole word, so "others_sel" is kept as an ordinary name, and its
// place among the alternatives is not checked.
TEST(SelectedSignalAssignment, Forms) {
  const RecoveredCase cases[] = {
      {"with s select t <= a when \"00\", b when others;", ConsumedOk, "with s select t <= a when \"00\", b when others", "", ""},
      {"WITH s SELECT t <= a WHEN OTHERS;", ConsumedOk, "with s select t <= a when others", "", ""},
      {"with s select t <= a when others, b when x;", ConsumedOk, "with s select t <= a when others, b when x", "", ""},
      {"with s select t <= a when others_sel;", ConsumedOk, "with s select t <= a when others_sel", "", ""},
      {"with s select (p, q) <= a when x;", ConsumedOk, "with s select (p, q) <= a when x", "", ""},
      {"with s select t <= a after 5 ns, b after 10 ns when x;", ConsumedOk, "with s select t <= a after 5 ns, b after 10 ns when x", "", ""},
      {"with s select t <= transport a when x, b when others;", ConsumedOk, "with s select t <= transport a when x, b when others", "", ""},
  };
  for (const RecoveredCase& c : cases) check(c);
}

// ConsumedOk with "absent" means that the error was recorded and the skip found a place to go on.
// For "without" the first four letters match the keyword and the fifth breaks it: the error names
// column 5, yet the result is EmptyError and the whole text is left. After the choice x, a range,
// another choice or a further alternative could follow, hence "to", '|' and ',' among the expected
// items.
TEST(SelectedSignalAssignment, ErrorsAreRecordedAndSkipped) {
  const RecoveredCase cases[] = {
      // Choices as in a case alternative: the tree keeps the first, a range by its left bound.
      {"with s select t <= a when x | y, b when others; n", ConsumedOk, "with s select t <= a when x, b when others", "", "n"},
      {"with s select t <= a when 1 to 3; n", ConsumedOk, "with s select t <= a when 1", "", "n"},
      // No alternative at all; a delay mechanism only before the first waveform.
      {"with s select t <= ;", ConsumedOk, "absent", "1:20 unexpected ';' expecting \"--\", \"/*\", \"??\", \"guarded\", \"inertial\", \"reject\", \"transport\", '+', '-', '_', letter, term, or white space ", ""},
      {"with s select t <= a when x, transport b when others;", ConsumedOk, "absent", "1:30 unexpected reserved word \"transport\" expecting \"--\", \"/*\", \"??\", '+', '-', term, or white space ", ""},
      {"with s select t <= a when x, ; n", ConsumedOk, "absent", "1:30 unexpected \"; n\" expecting \"--\", \"/*\", \"??\", '+', '-', '_', letter, term, or white space ", "n"},
      // The skip stops at once where a target and "<=" begin.
      {"with s t <= a when x;", ConsumedOk, "absent", "1:8 unexpected \"t <= a\" expecting \"select\", ''', '(', '.', or the rest of term ", "t <= a when x;"},
      {"with s select t <= a when x\nend architecture;", ConsumedOk, "absent", "2:1 unexpected 'e' expecting \"downto\", \"to\", ''', '(', ',', '.', ';', '|', or the rest of term ", "end architecture;"},
      {"with s select t <= a when x\nwith s select u <= b when y;", ConsumedOk, "absent", "2:1 unexpected 'w' expecting \"downto\", \"to\", ''', '(', ',', '.', ';', '|', or the rest of term ", "with s select u <= b when y;"},
      {"with s select ? t <= a;", ConsumedOk, "absent", "1:15 unexpected '?' expecting \"--\", \"/*\", '(', '\\', '_', letter, or white space ", "t <= a;"},
      {"without <= a;", EmptyError, "absent", "1:5 unexpected 'o' ", "without <= a;"},
      {"with s select t <= a when x", ConsumedError, "absent",
       "1:28 unexpected end of input expecting \"downto\", \"to\", \'\'\', \',\', \';\', \'_\', \'|\', letter, or the rest of term ", ""},
  };
  for (const RecoveredCase& c : cases) check(c);

  // A skip that reaches the end of the input leaves the statement's error recorded as well.
  Input in("with s select t <= a when x");
  syntax::Opt<syntax::WithSelect> out;
  // With no ";" and no statement start before the end of the input, the skip cannot succeed, so
  // the failure is returned instead of ConsumedOk.
  EXPECT_EQ(parseSelectedSignalAssignment(in.p, statementStart, out), ConsumedError);
  EXPECT_EQ(lastRecorded(in.p), errorAt(in.p));
}

}  // namespace
}  // namespace corvane::parser::testing
