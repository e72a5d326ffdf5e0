#include <gtest/gtest.h>

#include "parser/statements/keyword_clause.h"
#include "parser/statements/loop_control.h"
#include "parser/statements/report_statement.h"
#include "parser/statements/wait_statement.h"
#include "parser/statements/statement_fixture.h"

namespace corvane::parser::testing {
namespace {

struct Case {
  std::string_view text;
  Res res;
  std::string expected;
  std::string rest;
};

template <class T, class Production, class Describe>
void check(const Case& c, Production&& production, Describe&& describe) {
  const Outcome o = run<T>(c.text, production, describe);
  EXPECT_EQ(o.res, c.res) << c.text << ": " << o.error;
  EXPECT_EQ(isOk(o.res) ? o.value : o.error, c.expected) << c.text;
  EXPECT_EQ(o.rest, c.rest) << c.text;
}

TEST(KeywordClause, OptionalKeywordAndExpression) {
  const Case cases[] = {
      {"when i = 3;", COk, "i = 3", ";"},
      {"WHEN -- c\n done;", COk, "done", ";"},
      {";", EOk, "-", ";"},
      {"whenever;", EOk, "-", "whenever;"},
      {"when_ready;", EOk, "-", "when_ready;"},
      {"when ;", CErr, "TODO", ";"},
      {"when", CErr, "TODO", ""},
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
      {"on a, b until c for 10 ns;", COk, "wait on a, b until c for 10 ns", ""},
      {"ON r.f, v(3) FOR 1 ns;", COk, "wait on r.f, v(3) for 1 ns", ""},
      {"Until c;", COk, "wait until c", ""},
      {"for t;", COk, "wait for t", ""},
      {"on ;", CErr, "TODO", ";"},
      {"on a, ;", CErr, "TODO", ";"},
      {"on a b;", CErr, "TODO", "b;"},
      {"for 1 ns until c;", CErr, "TODO", "until c;"},
      {"until c on a;", CErr, "TODO", "on a;"},
      {"on a on b;", CErr, "TODO", "on b;"},
      {"ontime;", EErr, "TODO", "ontime;"},
      {"until c\nx := 1;", CErr, "TODO", "x := 1;"},
      {"loop", EErr, "TODO", "loop"},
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
      {"\"v=\" & f(x);", COk, "report \"v=\" & f(x)", ""},
      {"\n  \"m\" -- c\n ;", COk, "report \"m\"", ""},
      {";", EErr, "TODO", ";"},
      {"\"m\" severity ;", CErr, "TODO", ";"},
      {"\"m\"\nx := 1;", CErr, "TODO", "x := 1;"},
      {"\"m\" severity note severity error;", CErr, "TODO", "severity error;"},
      {"\"m\" severityx;", CErr, "TODO", "severityx;"},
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
      {"when i = 3;", COk, "- when i = 3", ""},
      {"outer WHEN done;", COk, "outer when done", ""},
      {"whenever;", COk, "whenever when -", ""},
      {"loop;", EErr, "TODO", "loop;"},
      {"outer exit;", CErr, "TODO", "exit;"},
      {"when ;", CErr, "TODO", ";"},
      {"lbl when c", CErr, "TODO", ""},
  };
  for (const Case& c : cases) {
    check<syntax::Next>(c, parseNextStatement, loopControlText<syntax::Next>);
    check<syntax::Exit>(c, parseExitStatement, loopControlText<syntax::Exit>);
  }
}

}  // namespace
}  // namespace corvane::parser::testing
