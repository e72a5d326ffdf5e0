/*
 * Runs two parser productions over short texts and compares the result code, the printed node or
 * error, and the text left unread. The process head goes through run, the selected signal
 * assignment through parseSelected, which also picks up the newest recorded error. That production
 * takes statementStart as an argument, and after an error its skip uses it to find where the next
 * statement begins. A recovered statement therefore returns COk with no node.
 */
#include <gtest/gtest.h>

#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/labels.h"
#include "parser/statements/assignment_target.h"
#include "parser/statements/process_head.h"
#include "parser/statements/selected_signal_assignment.h"
#include "parser/statements/statement_fixture.h"

namespace corvane::parser::testing {
namespace {

// An absent list succeeds with EOk and leaves "is" for the caller, while an opening parenthesis
// commits the parser, so what goes wrong after it is CErr. The word "all" counts only when whole:
// "(allx)" is a list of one name.
TEST(ProcessHead, SensitivityLists) {
  struct Case {
    std::string_view text;
    Res res;
    std::string expected;
    std::string rest;
  } cases[] = {
      {"is", EOk, "()", "is"},
      {"() is", COk, "()", "is"},
      {"(ALL) is", COk, "all", "is"},
      {"(allx) is", COk, "(allx)", "is"},
      {"(clk, r.f, v(3)) is", COk, "(clk, r.f, v(3))", "is"},
      {"(1) is", CErr, "1:2 unexpected '1' expecting \"all\", ')', '\\', '_', or letter ", "1) is"},
      {"(all, a)", CErr, "1:5 unexpected ',' expecting ')' ", ", a)"},
      {"(a,)", CErr, "1:4 unexpected ')' expecting '\\', '_', or letter ", ")"},
  };
  for (const auto& c : cases) {
    const Outcome o = run<syntax::Sensitivity>(c.text, parseProcessHead);
    EXPECT_EQ(o.res, c.res) << c.text;
    // The expected column holds the printed list for rows that succeed and the error line for the
    // others. In "(a,)" three characters are read first, so the error stands at column 4.
    EXPECT_EQ(isOk(o.res) ? o.value : o.error, c.expected) << c.text;
    EXPECT_EQ(o.rest, c.rest) << c.text;
  }
}

TEST(ProcessHead, WithoutParenthesesHintsTheOpeningOne) {
  Input in("is");
  syntax::Sensitivity s;
  ASSERT_EQ(parseProcessHead(in.p, s), EOk);
  EXPECT_EQ(firstHint(in.p), "'('");
}

// The concurrent-statement start set in miniature: "end", "with", or a target followed by "<=".
Res statementStart(Parser& p) {
  return alt(
      p, [](Parser& p) { return keyword(p, Keyword::End); }, [](Parser& p) { return reservedKw(p, Kw::With); },
      [](Parser& p) {
        // The target is read only to reach "<=" and is then dropped. A bare name must not match,
        // or the skip would stop at words inside the broken statement.
        syntax::LVar target;
        return parseSignalAssignmentHead(p, target);
      });
}

struct Selected {
  Res res;
  std::string value;     // the node's text, or "absent"
  std::string recorded;  // the newest recorded error
  std::string rest;
};

Selected parseSelected(std::string_view text) {
  Input in(text);
  syntax::Opt<syntax::WithSelect> out;
  Selected s;
  s.res = parseSelectedSignalAssignment(in.p, statementStart, out);
  s.value = out ? str(*out) : "absent";
  s.recorded = lastRecorded(in.p);
  s.rest = in.rest();
  return s;
}

// Accepted here are "others" before the last alternative, a delay mechanism on a later waveform,
// and a target with nothing after "<=".
TEST(SelectedSignalAssignment, Forms) {
  struct Case {
    std::string_view text;
    std::string value;
  } cases[] = {
      {"with s select t <= a when \"00\", b when others;", "with s select t <= a when \"00\", b when others"},
      {"WITH s SELECT t <= a WHEN OTHERS;", "with s select t <= a when others"},
      {"with s select t <= a when others, b when x;", "with s select t <= a when others, b when x"},
      {"with s select t <= a when others_sel;", "with s select t <= a when others_sel"},
      {"with s select t <= ;", "with s select t <= "},
      {"with s select (p, q) <= a when x;", "with s select (p, q) <= a when x"},
      {"with s select t <= a after 5 ns, b after 10 ns when x;", "with s select t <= a after 5ns, b after 10ns when x"},
      {"with s select t <= transport a when x, b when others;", "with s select t <= transport a when x, b when others"},
      {"with s select t <= a when x, transport b when others;", "with s select t <= a when x, transport b when others"},
  };
  for (const auto& c : cases) {
    const Selected s = parseSelected(c.text);
    EXPECT_EQ(s.res, COk) << c.text;
    EXPECT_EQ(s.value, c.value) << c.text;
    EXPECT_EQ(s.recorded, "") << c.text;
    EXPECT_EQ(s.rest, "") << c.text;
  }
}

// In the first row the error is at the "|" in column 29; the skip then runs through the ";" and
// the space after it, which leaves "n".
TEST(SelectedSignalAssignment, ErrorsAreRecordedAndSkipped) {
  struct Case {
    std::string_view text;
    std::string recorded;
    std::string rest;
  } cases[] = {
      {"with s select t <= a when x | y, b when others; n", "1:29 unexpected '|' expecting ''', '(', ',', '.', ';', '_', letter, or the rest of term ", "n"},
      {"with s select t <= a when 1 to 3; n", "1:29 unexpected 't' expecting ',', ';', or the rest of term ", "n"},
      {"with s select t <= a when x, ; n", "1:30 unexpected \"; n\" expecting \"--\", \"/*\", \"??\", \"guarded\", \"inertial\", \"reject\", \"transport\", '+', '-', '_', letter, term, or white space ", "n"},
      // The skip stops at once where a target and "<=" begin.
      {"with s t <= a when x;", "1:8 unexpected \"t <= a\" expecting \"select\", ''', '(', '.', or the rest of term ", "t <= a when x;"},
      {"with s select t <= a when x\nend architecture;", "2:1 unexpected 'e' expecting ''', '(', ',', '.', ';', or the rest of term ", "end architecture;"},
      {"with s select t <= a when x\nwith s select u <= b when y;", "2:1 unexpected 'w' expecting ''', '(', ',', '.', ';', or the rest of term ", "with s select u <= b when y;"},
      {"with s select ? t <= a;", "1:15 unexpected '?' expecting \"--\", \"/*\", '(', '\\', '_', letter, or white space ", "t <= a;"},
  };
  for (const auto& c : cases) {
    const Selected s = parseSelected(c.text);
    EXPECT_EQ(s.res, COk) << c.text;
    EXPECT_EQ(s.value, "absent") << c.text;
    EXPECT_EQ(s.recorded, c.recorded) << c.text;
    EXPECT_EQ(s.rest, c.rest) << c.text;
  }
}

// The keyword must be a whole word: "without" is refused with EErr and nothing read, so a caller
// may still try another form.
TEST(SelectedSignalAssignment, NoKeywordAndEndOfInput) {
  const Selected without = parseSelected("without <= a;");
  EXPECT_EQ(without.res, EErr);
  EXPECT_EQ(without.recorded, "");
  EXPECT_EQ(without.rest, "without <= a;");

  // The text has 27 characters, so its end is met at column 28. The skip finds neither ";" nor a
  // statement start and fails, and the same error is both returned and recorded.
  Input in("with s select t <= a when x");
  syntax::Opt<syntax::WithSelect> out;
  EXPECT_EQ(parseSelectedSignalAssignment(in.p, statementStart, out), CErr);
  const std::string error = "1:28 unexpected end of input expecting ''', ',', ';', '_', letter, or the rest of term ";
  EXPECT_EQ(errorAt(in.p), error);
  EXPECT_EQ(lastRecorded(in.p), error);
}

}  // namespace
}  // namespace corvane::parser::testing
