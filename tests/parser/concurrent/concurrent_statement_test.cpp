/*
 * Runs parseConcurrentStatement on one statement at a time and compares the outcome, a short
 * outline of the tree, the errors and the input left. The helper statement() does the parse and
 * gathers these into strings for the tables of valid and broken texts; the label test calls the
 * parser itself because it needs the tree's spans. A parse ends in one of three ways: a statement,
 * success without a statement after recovery, or a failure.
 */
#include <gtest/gtest.h>

#include "parser/parse_fixture.h"
#include "parser/kernel/render.h"
#include "parser/concurrent/concurrent_statement.h"
#include "parser/concurrent/concurrent_statement_list.h"
#include "parser/statements/concurrent_outline.h"
#include "parser/recovered_errors.h"

namespace corvane::parser {
namespace {

using namespace testing;

// Renders one recorded error as "line:col message". The position comes first so that a table can
// check it alone, with a prefix such as "1:6 ". An index past the last error throws, because of
// at().
std::string recordedAt(const Parser& p, size_t i) {
  const ParseError e = recoveredErrors(p).at(i);
  return std::to_string(e.line) + ":" + std::to_string(e.col) + " " + parseErrorLine(e);
}

// One statement: the result, the outline of the statement ("-" when recovery dropped it), the
// error of a failure, the errors recorded on the way (oldest first) and the input left.
struct Statement {
  Outcome res;
  // Empty when the parse failed, so a failure can't be mistaken for a dropped statement.
  std::string outline;
  std::string error;
  std::vector<std::string> recorded;
  std::string rest;
};

Statement statement(std::string_view text) {
  Input in(text);
  syntax::Opt<syntax::ArchConcurrentStatement> s;
  Statement out;
  out.res = parseConcurrentStatement(in.p, s);
  // Success alone doesn't mean there is a statement: after recovery s can still be empty, which
  // must be checked before *s is read.
  out.outline = isOk(out.res) ? (s ? outline(*s) : "-") : "";
  if (!isOk(out.res)) out.error = errorAt(in.p);
  for (size_t i = 0; i < in.p.recovered.size(); ++i) out.recorded.push_back(recordedAt(in.p, i));
  out.rest = in.rest();
  return out;
}

// A label changes how a bare name is read: "proc;" is a call, but "u1 : counter;" is an
// instantiation, while "u1 : p(x);" with its plain argument list is a call again.
TEST(ConcurrentStatement, EveryForm) {
  struct Case {
    std::string text;
    // Braces hold the nested statements. The outline leaves some parts out, such as a block's
    // guard and ports, so for those cases the table shows only that the text is accepted without
    // an error.
    std::string outline;
  } cases[] = {
      {"s <= a;", "assign"},
      {"(a, b) <= c;", "assign"},
      {"endpoint <= a when c else b;", "assign"},
      {"with sel select s <= a when '0', b when others;", "select"},
      {"process begin end process;", "process"},
      {"PROCESS (clk) IS variable v : integer; BEGIN v := 1; END PROCESS;", "process"},
      {"proc(a, b);", "call proc"},
      {"proc;", "call proc"},
      {"assert x = 1 report \"m\" severity note;", "assert"},
      {"u1 : s <= a after 5 ns;", "u1: assign"},
      {"u1 : (a, b) <= c;", "u1: assign"},
      {"lbl : cases <= x;", "lbl: assign"},
      {"u1 : entity work.counter(rtl) port map (clk => clk);", "u1: entity counter"},
      {"u1 : configuration work.counter_cfg generic map (n => 4) port map (a);", "u1: configuration counter_cfg generic port"},
      {"u1 : CONFIGURATION counter_cfg;", "u1: configuration counter_cfg"},
      {"u1 : counter port map (a, b);", "u1: inst counter port"},
      {"u1 : component counter generic map (n => 4) port map (a);", "u1: inst counter generic port"},
      {"u1 : counter;", "u1: inst counter"},
      {"u1 : format;", "u1: inst format"},
      {"u1 : lib.pkg.counter port map (a);", "u1: inst lib.pkg.counter port"},
      {"u1 : p(x);", "u1: call p"},
      {"u1 : with s select t <= a when others;", "u1: select"},
      {"P1 : process begin end process P1;", "P1: process"},
      {"a1 : assert false;", "a1: assert"},
      {"g1 : for i in 0 to 3 generate s(i) <= a(i); end generate g1;", "g1: for i {assign}"},
      {"g1 : FOR i IN 0 TO 3 GENERATE signal t : bit; BEGIN t <= a; END GENERATE;", "g1: for i 1 decls {assign}"},
      {"g : if c generate s <= a; elsif d generate s <= b; elsif e generate else generate s <= c; end generate;",
       "g: if {assign} elsif {assign} elsif {} else {assign}"},
      {"g : if c generate begin s <= a; end generate G;", "g: if {assign}"},
      {"g : case sel generate when a | b => x <= y; when others => end generate g;", "g: case when {assign} when {}"},
      {"b1 : block is signal t : bit; begin t <= a; end block b1;", "b1: block 1 decls {assign}"},
      {"b1 : block port (a : in bit); port map (a => x); begin end block;", "b1: block {}"},
      {"b2 : block (en = '1') is begin t <= guarded a; end block;", "b2: block {assign}"},
      {"b3 : block ((a and b) = '1') begin end block;", "b3: block {}"},
      {"outer : block begin inner : block begin s <= a; end block; g : for i in 0 to 1 generate end generate; end block;",
       "outer: block {inner: block {assign}, g: for i {}}"},
  };
  for (const Case& c : cases) {
    // The added word shows where the parse stops: behind the ";" and the white space after it,
    // with "next" untouched.
    const Statement s = statement(c.text + " next");
    EXPECT_EQ(s.res, ConsumedOk) << c.text << "\n" << s.error;
    EXPECT_EQ(s.outline, c.outline) << c.text;
    // A recovered statement also returns ConsumedOk, so only an empty list of recorded errors
    // shows that the text was parsed without a fault.
    EXPECT_TRUE(s.recorded.empty()) << c.text << "\n" << (s.recorded.empty() ? "" : s.recorded[0]);
    EXPECT_EQ(s.rest, "next") << c.text;
  }
}

TEST(ConcurrentStatement, LabelSpans) {
  Input labelled("u1 : s <= a;");
  // The first two parses share s, and so does the third; assign and call refer into it, so each is
  // read before the next parse writes to it.
  syntax::Opt<syntax::ArchConcurrentStatement> s;
  ASSERT_EQ(parseConcurrentStatement(labelled.p, s), ConsumedOk);
  const auto& assign = std::get<syntax::ArchContinuousAssignment>(*s).labelled;
  // The span's end is exclusive and takes in the white space behind the name: "u1 " fills columns
  // 1 to 3, and the ":" stands at 4.
  EXPECT_EQ(span(assign.label), "1:1-1:4");
  EXPECT_EQ(*assign.label.value, "u1");

  Input unlabelled("\n  proc(a);");
  unlabelled.p.s = {3, 2, 3};
  ASSERT_EQ(parseConcurrentStatement(unlabelled.p, s), ConsumedOk);
  const auto& call = std::get<syntax::ArchProcedureCall>(*s).labelled;
  // A statement without a label still has a label span, an empty one at the statement's first
  // character.
  EXPECT_EQ(span(call.label), "2:3-2:3");
  EXPECT_FALSE(call.label.value);

  Input generate("g1 : for i in 0 to 1 generate end generate;");
  ASSERT_EQ(parseConcurrentStatement(generate.p, s), ConsumedOk);
  const auto& forGenerate = std::get<syntax::ArchGenerate>(*s).labelled;
  EXPECT_EQ(span(forGenerate.label), "1:1-1:4");
  EXPECT_EQ(forGenerate.label.value, "g1");
}

// How much is lost depends on where the fault lies. In "b : block begin s <= ; t <= a; end block;"
// only the inner assignment goes and the block stays, but a wrong closer, as in "generate end
// block;", drops the whole statement. In "g : for in 0 to 3" the loop's name is missing, hence the
// two spaces in "g: for  {}".
TEST(ConcurrentStatement, BrokenStatements) {
  struct Case {
    std::string text;
    Outcome res;
    // Holds the outline when res is a success and the full error when it is a failure; an empty
    // error is not compared.
    std::string outlineOrError;
    // Prefixes of the expected errors, oldest first: some give only the position, others the start
    // of the message too.
    std::vector<std::string> recorded;
    std::string rest;
  } cases[] = {
      // Nothing begins a statement: no recovery here, the enclosing list records it.
      {")", EmptyError, "1:1 unexpected ')' expecting '\\', '_', Architecture body statement, or letter ", {}, ")"},
      {"lbl : null;", ConsumedError,
       "1:11 unexpected reserved word \"null\" expecting \"--\", \"/*\", Architecture body statement, or white space ",
       {}, ""},
      {"lbl : component ;", ConsumedError, "", {}, ""},
      {"a b;", ConsumedError, "", {}, ""},
      // A committed form records its error and resumes behind its closer or before the next statement.
      {"s <= ; next", ConsumedOk, "-", {"1:6 "}, "next"},
      {"u1 : s <= a b c; t <= d;", ConsumedOk, "-", {"1:13 "}, "t <= d;"},
      {"u1 : s <= a end architecture;", ConsumedOk, "-", {"1:13 "}, "end architecture;"},
      {"u1 : counter generic (a); next", ConsumedOk, "-", {"1:22 "}, "next"},
      {"u1 : p(x) port map (a); next", ConsumedOk, "-", {"1:11 "}, "next"},
      {"u1 : counter port map (a) end", ConsumedOk, "-", {"1:27 "}, "end"},
      {"u1 : entity ; next", ConsumedOk, "-", {"1:13 "}, "next"},
      {"u1 : assert ; next", ConsumedOk, "-", {"1:13 "}, "next"},
      {"p : process (a begin end process; next", ConsumedOk, "-", {"1:16 "}, "next"},
      // A broken generate header costs the statement nothing but its error.
      {"g : if generate s <= a; end generate; next", ConsumedOk, "g: if {assign}", {"1:8 unexpected reserved word \"generate\""}, "next"},
      {"g : case sel generate end generate; next", ConsumedOk, "-", {"1:23 unexpected \"end \" expecting \"--\", \"/*\", \"when\""}, "next"},
      {"g : for in 0 to 3 generate end generate; next", ConsumedOk, "g: for  {}", {"1:9 unexpected reserved word \"in\""}, "next"},
      {"g : for i in 0 to 3 generate end block; x <= y;", ConsumedOk, "-", {"1:34 unexpected \"block; x\" expecting \"--\", \"/*\", \"generate\", or white space"}, "x <= y;"},
      {"g : case s generate foo <= bar; end generate; next", ConsumedOk, "-", {"1:21 "}, "foo <= bar; end generate; next"},
      {"g : case s when a => end generate; next", ConsumedOk, "-", {"1:12 "}, "next"},
      {"g : case s generate when a => x <= y; end case; x <= y;", ConsumedOk, "-", {"1:43 unexpected \"case; x \" expecting \"--\", \"/*\", \"generate\""}, "x <= y;"},
      {"b : block begin s <= ; t <= a; end block; next", ConsumedOk, "b: block {assign}", {"1:22 "}, "next"},
      {"b : block begin end; x <= y;", ConsumedOk, "-", {"1:20 unexpected \"; x <\" expecting \"block\""}, "x <= y;"},
      {"g : if c generate else s <= a; end generate; next", ConsumedOk, "-", {"1:24 "}, "s <= a; end generate; next"},
  };
  for (const Case& c : cases) {
    const Statement s = statement(c.text);
    EXPECT_EQ(s.res, c.res) << c.text << "\n" << s.error;
    if (isOk(c.res)) {
      EXPECT_EQ(s.outline, c.outlineOrError) << c.text;
    } else if (!c.outlineOrError.empty()) {
      EXPECT_EQ(s.error, c.outlineOrError) << c.text;
    }
    // The sizes must agree before the loop, which indexes both lists by the expected count; ASSERT
    // ends the test here rather than let it read past the end.
    ASSERT_EQ(s.recorded.size(), c.recorded.size()) << c.text;
    for (size_t i = 0; i < c.recorded.size(); ++i)
      EXPECT_EQ(s.recorded[i].substr(0, c.recorded[i].size()), c.recorded[i]) << c.text << "\n" << s.recorded[i];
    // An empty rest in the table means that the input left is not compared.
    if (!c.rest.empty()) { EXPECT_EQ(s.rest, c.rest) << c.text; }
  }
}

}  // namespace
}  // namespace corvane::parser
