/*
 * Checks the short statements that follow a keyword: wait, report, next and exit, and the optional
 * keyword clause. The texts start after the statement's own keyword, and the statement productions
 * read through the ";" and any blanks behind it, while the keyword clause leaves the ";" alone.
 * Tables compare outcome, value text or error, and the input left, with small functions here
 * turning each node into one line of text.
 */
#include <gtest/gtest.h>

#include "parser/statements/keyword_clause.h"
#include "parser/statements/loop_control.h"
#include "parser/statements/report_statement.h"
#include "parser/statements/wait_statement.h"
#include "parser/production_fixture.h"

namespace corvane::parser::testing {
namespace {

// An absent keyword is a success that consumes nothing and leaves the expression null, printed as
// "-". Once the keyword is read the expression is required, so "when ;" is a ConsumedError.
// "whenever" and "when_ready" are longer words and stay unread.
TEST(KeywordClause, OptionalKeywordAndExpression) {
  const Case cases[] = {
      {"when i = 3;", ConsumedOk, "i=3", ";"},
      {"WHEN -- c\n done;", ConsumedOk, "done", ";"},
      {";", EmptyOk, "-", ";"},
      {"whenever;", EmptyOk, "-", "whenever;"},
      {"when_ready;", EmptyOk, "-", "when_ready;"},
      {"when ;", ConsumedError, "1:6 unexpected ';' expecting \"--\", \"/*\", \"??\", '+', '-', '_', letter, term, or white space ", ";"},
      {"when", ConsumedError, "1:5 unexpected end of input expecting \"??\", '+', '-', '_', letter, or term ", ""},
  };
  // The clause production takes the keyword as an extra argument, so a lambda fixes it to "when"
  // and gives the table check the usual parser and value form.
  for (const Case& c : cases)
    check<const syntax::Expression*>(
        c, [](Parser& p, const syntax::Expression*& e) { return parseKeywordClause(p, Kw::When, e); },
        [](const syntax::Expression* e) { return str(e); });
}

// Both texts give EmptyOk, but the hints differ. At ";" the keyword is a useful suggestion; at
// "untilx" its letters are there and only the word goes on, so no hint is left.
TEST(KeywordClause, AbsentKeywordIsAHintOnlyWhereItWasLookedFor) {
  const syntax::Expression* e = nullptr;
  Input missing(";");
  ASSERT_EQ(parseKeywordClause(missing.p, Kw::Until, e), EmptyOk);
  EXPECT_EQ(firstHint(missing.p), "\"until\"");
  Input longer("untilx;");
  ASSERT_EQ(parseKeywordClause(longer.p, Kw::Until, e), EmptyOk);
  EXPECT_EQ(firstHint(longer.p), "");
}

// An absent clause adds nothing, so a bare "wait" in the expected text proves that none of the
// three was set.
std::string waitText(const syntax::Wait& w) {
  std::string out = "wait";
  if (w.sensitivity) out += " on " + join(*w.sensitivity, ", ");
  if (w.condition) out += " until " + str(w.condition);
  if (w.timeout) out += " for " + str(w.timeout);
  return out;
}

// The clauses are optional but their order is fixed: on, until, for. After "for 1 ns" only ";" or
// more of the expression fits, so "for 1 ns until c;" fails at column 10. A missing ";" is
// reported at the next token, even on another line: "until c" followed by "x := 1;" gives 2:1.
// "ontime;" leaves "on" out of its expectations, unlike "loop".
TEST(WaitStatement, Clauses) {
  const Case cases[] = {
      {"; x", ConsumedOk, "wait", "x"},
      {"on a, b until c for 10 ns;", ConsumedOk, "wait on a, b until c for 10 ns", ""},
      {"ON r.f, v(3) FOR 1 ns;", ConsumedOk, "wait on r.f, v(3) for 1 ns", ""},
      {"Until c;", ConsumedOk, "wait until c", ""},
      {"for t;", ConsumedOk, "wait for t", ""},
      {"on ;", ConsumedError, "1:4 unexpected ';' expecting \"--\", \"/*\", Name root, or white space ", ";"},
      {"on a, ;", ConsumedError, "1:7 unexpected ';' expecting \"--\", \"/*\", Name root, or white space ", ";"},
      {"on a b;", ConsumedError, "1:6 unexpected 'b' expecting \"for\", \"until\", ''', '(', ',', '.', ';', or the rest of Name root ", "b;"},
      {"for 1 ns until c;", ConsumedError, "1:10 unexpected 'u' expecting ';' or the rest of term ", "until c;"},
      {"until c on a;", ConsumedError, "1:9 unexpected 'o' expecting \"for\", ''', '(', '.', ';', or the rest of term ", "on a;"},
      {"on a on b;", ConsumedError, "1:6 unexpected 'o' expecting \"for\", \"until\", ''', '(', ',', '.', ';', or the rest of Name root ", "on b;"},
      {"ontime;", EmptyError, "1:1 unexpected 'o' expecting \"for\", \"until\", or ';' ", "ontime;"},
      {"until c\nx := 1;", ConsumedError, "2:1 unexpected 'x' expecting \"for\", ''', '(', '.', ';', or the rest of term ", "x := 1;"},
      {"loop", EmptyError, "1:1 unexpected 'l' expecting \"for\", \"on\", \"until\", or ';' ", "loop"},
  };
  for (const Case& c : cases) check<syntax::Wait>(c, parseWaitStatement, waitText);
}

std::string reportText(const syntax::Report& r) {
  return "report " + str(r.message) + (r.severity ? " severity " + str(r.severity) : "");
}

// The message is required and the severity may come once. In the row with two severities the
// second keyword is unexpected at column 19, after "note" has been read as the expression.
// "severityx" is not taken as the keyword and fails at its first letter.
TEST(ReportStatement, MessageAndSeverity) {
  const Case cases[] = {
      {"\"done\";", ConsumedOk, "report \"done\"", ""},
      {"\"m\" SEVERITY warning;", ConsumedOk, "report \"m\" severity warning", ""},
      {"\"v=\" & f(x);", ConsumedOk, "report \"v=\"&f(x)", ""},
      {"\"m\" -- c\n ;", ConsumedOk, "report \"m\"", ""},
      {";", EmptyError, "1:1 unexpected ';' expecting \"??\", '+', '-', '_', letter, or term ", ";"},
      {"\"m\" severity ;", ConsumedError, "1:14 unexpected ';' expecting \"--\", \"/*\", \"??\", '+', '-', '_', letter, term, or white space ", ";"},
      {"\"m\"\nx := 1;", ConsumedError, "2:1 unexpected 'x' expecting \"severity\", ''', '(', '.', ';', or the rest of term ", "x := 1;"},
      {"\"m\" severity note severity error;", ConsumedError, "1:19 unexpected 's' expecting ''', '(', '.', ';', or the rest of term ", "severity error;"},
      {"\"m\" severityx;", ConsumedError, "1:5 unexpected 's' expecting ''', '(', '.', ';', or the rest of term ", "severityx;"},
  };
  for (const Case& c : cases) check<syntax::Report>(c, parseReportStatement, reportText);
}

// Serves both node types, since each has a loop label and a condition under the same names. A
// missing part prints as "-", so "- when -" is a statement with neither.
template <class Node>
std::string loopControlText(const Node& n) {
  return (n.loopLabel ? std::string(*n.loopLabel) : "-") + " when " + str(n.condition);
}

// Label and condition are both optional. "whenever" is read as a label because the keyword must be
// a whole word, but the reserved word "loop" cannot be one and fails without consuming input.
// After a label only "when" or ";" may follow.
TEST(LoopControl, LabelAndCondition) {
  const Case cases[] = {
      {"; x", ConsumedOk, "- when -", "x"},
      {"Outer;", ConsumedOk, "Outer when -", ""},
      {"when i = 3;", ConsumedOk, "- when i=3", ""},
      {"outer WHEN done;", ConsumedOk, "outer when done", ""},
      {"whenever;", ConsumedOk, "whenever when -", ""},
      {"loop;", EmptyError, "1:1 unexpected 'l' expecting \"when\" or ';' ", "loop;"},
      {"outer exit;", ConsumedError, "1:7 unexpected 'e' expecting \"--\", \"/*\", \"when\", ';', or white space ", "exit;"},
      {"when ;", ConsumedError, "1:6 unexpected ';' expecting \"--\", \"/*\", \"??\", '+', '-', '_', letter, term, or white space ", ";"},
      {"lbl when c", ConsumedError, "1:11 unexpected end of input expecting ''', ';', '_', letter, or the rest of term ", ""},
  };
  // Every row runs through both productions, so next and exit must agree in outcome, value, error
  // text and input left. A change to one that alters a message also has to be made in the other.
  for (const Case& c : cases) {
    check<syntax::Next>(c, parseNextStatement, loopControlText<syntax::Next>);
    check<syntax::Exit>(c, parseExitStatement, loopControlText<syntax::Exit>);
  }
}

}  // namespace
}  // namespace corvane::parser::testing
