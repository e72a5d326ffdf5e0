/*
 * Checks the parsers for whole procedure and function definitions, for the opening of a function's
 * body and for the head of a process statement. A parsed tree is turned into a compact text, which
 * is compared with the expected one, together with the parse result and the input left over. The
 * run helpers also return the errors recorded on the way, so a parse that recovered can be told
 * from one that had nothing to recover from. Definitions and process heads share the declarative
 * items, where a broken item is dropped and its neighbours are still read.
 */
#include <gtest/gtest.h>

#include "parser/declarations/declarative_item_fixture.h"
#include "parser/concurrent/process_statement_head.h"
#include "parser/declarations/subprogram_definitions.h"

namespace corvane::parser {
namespace {

using namespace testing;
using namespace syntax;

// Shows the name, the kinds of the declarations and the shape of the statements: "p[variable](sig
// if(var))" is one variable, then a signal assignment and an "if" around a variable assignment.
// Parameters are left out of the text.
std::string describeProcedure(const ProcedureDef& d) {
  return std::string(d.specification.name) + "[" + kinds(d.declarations) + "](" + shape(d.statements) + ")";
}

// The null check must come first, since the next line dereferences the body. It also keeps a
// declared function apart from one whose body is empty, which prints "[]()".
std::string describeFunction(const FunctionDef& d) {
  if (d.body == nullptr) return "declaration";
  return "[" + kinds(d.body->declarations) + "](" + shape(d.body->statements) + ")";
}

ParseRun runProcedure(std::string_view text) { return runWithErrors<ProcedureDef>(text, parseProcedureDefinition, describeProcedure); }
ParseRun runFunction(std::string_view text) { return runWithErrors<FunctionDef>(text, parseFunctionDefinition, describeFunction); }

// The name after "end" is not compared with the one in the head: a procedure "p" that closes with
// "other" reads without a failure.
TEST(ProcedureDefinition, ReadsTheSpecificationAndTheBody) {
  const struct {
    std::string_view text;
    std::string_view value;
  } cases[] = {
      {"procedure p is begin end;", "p[]()"},
      {"procedure p is begin end procedure p;", "p[]()"},
      {"procedure p is begin end p;", "p[]()"},
      {"PROCEDURE p IS BEGIN END PROCEDURE other;", "p[]()"},
      {"procedure p (x : in bit; signal y : out bit) is\n variable v : bit;\nbegin\n y <= x;\n if x = '1' then v := x; "
       "end if;\nend procedure;",
       "p[variable](sig if(var))"},
      // Subprograms nest through the declarative items.
      {"procedure p is procedure q is begin null; end; begin q; end;", "p[procedure](call)"},
  };
  for (const auto& c : cases) {
    const ParseRun r = runProcedure(c.text);
    EXPECT_EQ(r.result, ConsumedOk) << c.text << "\n  " << r.error;
    EXPECT_EQ(r.value, c.value) << c.text;
    // The ";" after the definition is the caller's.
    EXPECT_EQ(r.rest, ";") << c.text;
  }
}

TEST(ProcedureDefinition, ReadsABodyOnlyAfterIs) {
  const ParseRun r = runProcedure("procedure p (x : bit);");
  EXPECT_EQ(r.result, ConsumedOk);
  // A procedure without a body prints the same as one with an empty body, because
  // describeProcedure has no separate mark for it as describeFunction has.
  EXPECT_EQ(r.value, "p[]()");
  EXPECT_EQ(r.rest, ";");
  // On the same line a "begin" does not stand in for the lacking "is". The definition ends after
  // the parameter list and the space behind it, and the body is left over.
  const ParseRun broken = runProcedure("procedure p (x : bit) begin end;");
  EXPECT_EQ(broken.result, ConsumedOk);
  EXPECT_EQ(broken.rest, "begin end;");
  // Before the "begin" of the next line the lacking "is" is recorded, and the body is read as if it
  // stood there.
  const ParseRun noIs = runProcedure("procedure p (x : bit)\nbegin end;");
  EXPECT_EQ(noIs.result, ConsumedOk);
  EXPECT_EQ(noIs.rest, ";");
  // Exactly one error, for the lacking "is". The ";" left over shows that "begin end" was taken as
  // the body.
  EXPECT_EQ(noIs.errors.size(), 1u);
  const ParseRun other = runProcedure("procedure p (x : bit) x end;");
  EXPECT_EQ(other.result, ConsumedOk);
  EXPECT_EQ(other.rest, "x end;");
  // A wrong first word fails with nothing consumed, so a caller can still try another kind of
  // declaration at the same place.
  EXPECT_EQ(runProcedure("function f return bit;").result, EmptyError);
}

TEST(ProcedureDefinition, ErrorsInsideTheBodyAreRecoveredThere) {
  // The variable has no subtype and the first assignment no expression, so each records one error
  // and is dropped. Only "y := 1" survives, hence no declaration, one "var" and two errors.
  const ParseRun r = runProcedure("procedure p is variable v : ; begin x := ; y := 1; end;");
  EXPECT_EQ(r.result, ConsumedOk);
  EXPECT_EQ(r.value, "p[](var)");
  EXPECT_EQ(r.errors.size(), 2u);
}

// The rest is part of the row because the parser does not always stop at ";": the last row
// succeeds as a declaration and leaves "x".
TEST(FunctionDefinition, ReadsABodyOnlyAfterIs) {
  const struct {
    std::string_view text;
    std::string_view value;
    std::string_view rest;
  } cases[] = {
      {"function f return integer;", "declaration", ";"},
      {"function f return integer is begin return 1; end function f;", "[](return e)", ";"},
      {"impure function f return integer is variable v : integer; begin return v; end;", "[variable](return e)", ";"},
      {"FUNCTION f RETURN integer IS BEGIN END FUNCTION;", "[]()", ";"},
      {"function \"+\" (a, b : t) return t is begin return a; end \"+\";", "[](return e)", ";"},
      {"function \"+\" (a, b : t) return t is begin return a; end function \"+\";", "[](return e)", ";"},
      // Statements that end with "end" themselves do not end the body.
      {"function f return bit is begin loop exit; end loop; if c then return '1'; end if; end;", "[](loop(exit) if(return e))",
       ";"},
      // Neither "is" nor ";": the function has no body; the caller meets the word.
      {"function f return integer x", "declaration", "x"},
  };
  for (const auto& c : cases) {
    const ParseRun r = runFunction(c.text);
    EXPECT_TRUE(isOk(r.result)) << c.text << "\n  " << r.error;
    EXPECT_EQ(r.value, c.value) << c.text;
    EXPECT_EQ(r.rest, c.rest) << c.text;
  }
}

TEST(FunctionDefinition, LeavesIsPendingWithoutABody) {
  Input in("function f return integer x");
  FunctionDef d{};
  ASSERT_EQ(parseFunctionDefinition(in.p, d), ConsumedOk);
  // The parse succeeds without a body but keeps "is" among its hints, so an error raised at the
  // "x" can still name it.
  EXPECT_NE(hintsLine(in.p).find("\"is\""), std::string::npos) << hintsLine(in.p);
}

TEST(FunctionBody, ReadsIsAndTheDeclarativeItems) {
  Input in("IS variable a : bit; -- a\n constant b : bit := '0'; begin");
  List<Spanned<ProcessDecl>> items;
  ASSERT_EQ(parseFunctionBody(in.p, items), ConsumedOk);
  EXPECT_EQ(kinds(items), "variable constant");
  EXPECT_EQ(span(items[0]), "1:4-2:2");
  EXPECT_EQ(in.rest(), "begin");

  Input none(";");
  // Without "is" nothing is consumed, and "is" is the only thing the message expects.
  EXPECT_EQ(parseFunctionBody(none.p, items), EmptyError);
  EXPECT_EQ(errorLine(none.p), "unexpected ';' expecting \"is\" ");

  // The input ends where more must follow the items. As "is" and a variable were already taken,
  // the failure counts as consumed.
  Input cut("is variable a : bit;");
  EXPECT_EQ(parseFunctionBody(cut.p, items), ConsumedError);
}

// The sensitivity is a variant: "(all)" prints as "all", a list as its length, so a head without
// any list prints "0".
std::string describeProcess(const Process& process) {
  std::string out = std::holds_alternative<SensitivityAll>(process.sensitivity)
                        ? "all"
                        : std::to_string(std::get<SensitivityList>(process.sensitivity).sensitivitySignals.size());
  return out + "[" + kinds(process.processDecls) + "]";
}

TEST(ProcessStatementHead, ReadsSensitivityIsAndDeclarations) {
  const struct {
    std::string_view text;
    std::string_view value;
  } cases[] = {
      {"begin", "0[]"},
      {"(all) is variable v : bit; begin", "all[variable]"},
      {"(a, b) variable v : bit; constant c : bit := '0'; begin", "2[variable constant]"},
      {"is begin", "0[]"},
      // Broken items cost only themselves.
      {"(clk) is variable v : ; constant c : ; begin", "1[]"},
  };
  for (const auto& c : cases) {
    const ParseRun r = runWithErrors<Process>(c.text, parseProcessStatementHead, describeProcess);
    // Either kind of success passes, because the bare "begin" row consumes nothing and yields
    // EmptyOk, as the check after the loop pins down.
    EXPECT_TRUE(isOk(r.result)) << c.text << "\n  " << r.error;
    EXPECT_EQ(r.value, c.value) << c.text;
    EXPECT_EQ(r.rest, "begin") << c.text;
  }
  Input in("begin");
  Process process{};
  EXPECT_EQ(parseProcessStatementHead(in.p, process), EmptyOk);
  // A broken sensitivity list costs the head nothing but its error.
  const ParseRun broken = runWithErrors<Process>("(a b) variable v : bit; begin", parseProcessStatementHead, describeProcess);
  EXPECT_EQ(broken.result, ConsumedOk);
  // One signal of "(a b)" is kept, and the variable behind the ")" is still read.
  EXPECT_EQ(broken.value, "1[variable]");
  EXPECT_EQ(broken.rest, "begin");
}

TEST(ProcessStatementHead, AFailureAtItsStartNamesEveryPartThatCouldHaveBegun) {
  // At the end of input every optional part is still open, so the message has to list them all.
  // "begin" is among them although the head leaves it unread: it must be there for the head to
  // succeed.
  const ParseRun r = runWithErrors<Process>("", parseProcessStatementHead, describeProcess);
  EXPECT_EQ(r.result, EmptyError);
  for (const char* item : {"'('", "\"is\"", "\"begin\"", "\"variable\"", "\"procedure\""})
    EXPECT_NE(r.error.find(item), std::string::npos) << item << " in " << r.error;
}

}  // namespace
}  // namespace corvane::parser
