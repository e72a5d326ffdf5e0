#include <gtest/gtest.h>

#include "parser/statements/keyword_clause.h"
#include "parser/statements/loop_control.h"
#include "parser/statements/report_statement.h"
#include "parser/statements/wait_statement.h"
#include "parser/production_fixture.h"

namespace corvane::parser::testing {
namespace {

TEST(KeywordClause, OptionalKeywordAndExpression) {
  const Case cases[] = {
      {"when i = 3;", COk, "i=3", ";"},
      {"WHEN -- c\n done;", COk, "done", ";"},
      {";", EOk, "-", ";"},
      {"whenever;", EOk, "-", "whenever;"},
      {"when_ready;", EOk, "-", "when_ready;"},
      {"when ;", CErr, "1:6 unexpected ';' expecting \"--\", \"/*\", \"??\", '+', '-', '_', letter, term, or white space ", ";"},
      {"when", CErr, "1:5 unexpected end of input expecting \"??\", '+', '-', '_', letter, or term ", ""},
  };
  for (const Case& c : cases)
    check<const syntax::Expression*>(
        c, [](Parser& p, const syntax::Expression*& e) { return parseKeywordClause(p, Kw::When, e); },
        [](const syntax::Expression* e) { return str(e); });
}

TEST(KeywordClause, AbsentKeywordIsAHintOnlyWhereItWasLookedFor) {
  const syntax::Expression* e = nullptr;
  Input missing(";");
  ASSERT_EQ(parseKeywordClause(missing.p, Kw::Until, e), EOk);
  EXPECT_EQ(firstHint(missing.p), "\"until\"");
  Input longer("untilx;");
  ASSERT_EQ(parseKeywordClause(longer.p, Kw::Until, e), EOk);
  EXPECT_EQ(firstHint(longer.p), "");
}

std::string waitText(const syntax::Wait& w) {
  std::string out = "wait";
  if (w.sensitivity) out += " on " + join(*w.sensitivity, ", ");
  if (w.condition) out += " until " + str(w.condition);
  if (w.timeout) out += " for " + str(w.timeout);
  return out;
}

TEST(WaitStatement, Clauses) {
  const Case cases[] = {
      {"; x", COk, "wait", "x"},
      {"on a, b until c for 10 ns;", COk, "wait on a, b until c for 10ns", ""},
      {"ON r.f, v(3) FOR 1 ns;", COk, "wait on r.f, v(3) for 1ns", ""},
      {"Until c;", COk, "wait until c", ""},
      {"for t;", COk, "wait for t", ""},
      {"on ;", CErr, "1:4 unexpected ';' expecting \"--\", \"/*\", Name root, or white space ", ";"},
      {"on a, ;", CErr, "1:7 unexpected ';' expecting \"--\", \"/*\", Name root, or white space ", ";"},
      {"on a b;", CErr, "1:6 unexpected 'b' expecting \"for\", \"until\", ''', '(', ',', '.', ';', or the rest of Name root ", "b;"},
      {"for 1 ns until c;", CErr, "1:10 unexpected 'u' expecting ';' or the rest of term ", "until c;"},
      {"until c on a;", CErr, "1:9 unexpected 'o' expecting \"for\", ''', '(', '.', ';', or the rest of term ", "on a;"},
      {"on a on b;", CErr, "1:6 unexpected 'o' expecting \"for\", \"until\", ''', '(', ',', '.', ';', or the rest of Name root ", "on b;"},
      {"ontime;", EErr, "1:1 unexpected 'o' expecting \"for\", \"until\", or ';' ", "ontime;"},
      {"until c\nx := 1;", CErr, "2:1 unexpected 'x' expecting \"for\", ''', '(', '.', ';', or the rest of term ", "x := 1;"},
      {"loop", EErr, "1:1 unexpected 'l' expecting \"for\", \"on\", \"until\", or ';' ", "loop"},
  };
  for (const Case& c : cases) check<syntax::Wait>(c, parseWaitStatement, waitText);
}

std::string reportText(const syntax::Report& r) {
  return "report " + str(r.message) + (r.severity ? " severity " + str(r.severity) : "");
}

TEST(ReportStatement, MessageAndSeverity) {
  const Case cases[] = {
      {"\"done\";", COk, "report \"done\"", ""},
      {"\"m\" SEVERITY warning;", COk, "report \"m\" severity warning", ""},
      {"\"v=\" & f(x);", COk, "report \"v=\"&f(x)", ""},
      {"\"m\" -- c\n ;", COk, "report \"m\"", ""},
      {";", EErr, "1:1 unexpected ';' expecting \"??\", '+', '-', '_', letter, or term ", ";"},
      {"\"m\" severity ;", CErr, "1:14 unexpected ';' expecting \"--\", \"/*\", \"??\", '+', '-', '_', letter, term, or white space ", ";"},
      {"\"m\"\nx := 1;", CErr, "2:1 unexpected 'x' expecting \"severity\", '\"', ''', '(', '.', ';', or the rest of term ", "x := 1;"},
      {"\"m\" severity note severity error;", CErr, "1:19 unexpected 's' expecting ''', '(', '.', ';', or the rest of term ", "severity error;"},
      {"\"m\" severityx;", CErr, "1:5 unexpected 's' expecting '\"', ''', '(', '.', ';', or the rest of term ", "severityx;"},
  };
  for (const Case& c : cases) check<syntax::Report>(c, parseReportStatement, reportText);
}

template <class Node>
std::string loopControlText(const Node& n) {
  return (n.loopLabel ? std::string(*n.loopLabel) : "-") + " when " + str(n.condition);
}

TEST(LoopControl, LabelAndCondition) {
  const Case cases[] = {
      {"; x", COk, "- when -", "x"},
      {"Outer;", COk, "Outer when -", ""},
      {"when i = 3;", COk, "- when i=3", ""},
      {"outer WHEN done;", COk, "outer when done", ""},
      {"whenever;", COk, "whenever when -", ""},
      {"loop;", EErr, "1:1 unexpected 'l' expecting \"when\" or ';' ", "loop;"},
      {"outer exit;", CErr, "1:7 unexpected 'e' expecting \"--\", \"/*\", \"when\", ';', or white space ", "exit;"},
      {"when ;", CErr, "1:6 unexpected ';' expecting \"--\", \"/*\", \"??\", '+', '-', '_', letter, term, or white space ", ";"},
      {"lbl when c", CErr, "1:11 unexpected end of input expecting ''', ';', '_', letter, or the rest of term ", ""},
  };
  for (const Case& c : cases) {
    check<syntax::Next>(c, parseNextStatement, loopControlText<syntax::Next>);
    check<syntax::Exit>(c, parseExitStatement, loopControlText<syntax::Exit>);
  }
}

}  // namespace
}  // namespace corvane::parser::testing
