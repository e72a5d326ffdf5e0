/*
 * Checks the parsers for single parameters and for subprogram headers, without any body. Each
 * table row goes through check, which parses the input into a fresh node and then compares either
 * the printed node and the unread input, or the error text. The str overloads build that printed
 * form from one another: a header prints its parameters through the parameters template, which
 * calls the overload for the element type.
 */
#include <gtest/gtest.h>

#include "declaration_text.h"
#include "parser/declarations/function_parameter.h"
#include "parser/declarations/function_specification.h"
#include "parser/declarations/procedure_parameter.h"
#include "parser/declarations/procedure_specification.h"
#include "parser/lexical/lexical_test_support.h"
#include "parser/parse_fixture.h"

namespace corvane::parser {
namespace {

using namespace testing;

// Opens the expected list wherever the parser stands behind white space, since a comment could
// begin there as well. Messages that fail before any space was read do not have it.
constexpr const char* kAfterSpace = "\"--\", \"/*\", ";

// The result decides how a row is read: on success valueOrError is the printed node and rest the
// unread input; on failure valueOrError is the error with its position, and rest is not looked at.
struct Case {
  std::string input;
  Res result;
  std::string valueOrError;
  std::string rest;
};

std::string str(const syntax::FunctionParam& p) { return testing::str(printer::printDeclaration(p)); }
std::string str(const syntax::ProcedurePort& p) { return testing::str(printer::printProcedurePort(p)); }
// Joins the items with "; " and always adds the parentheses, so a header without a list prints
// "()" just like an empty one. The str overloads for the items must stand above this template:
// argument-dependent lookup searches the namespace of the syntax types, not this one.
template <class T>
std::string parameters(const syntax::List<T>& list) {
  std::string out;
  for (const T& item : list) out += (out.empty() ? "" : "; ") + str(item);
  return "(" + out + ")";
}
// An ordinary name prints bare and an operator symbol in quotes, so the function "and" cannot be
// mistaken for an identifier.
std::string str(const syntax::FunctionDecl& f) {
  std::string name = std::holds_alternative<syntax::StdFunction>(f.name)
                         ? std::string(std::get<syntax::StdFunction>(f.name).identifier)
                         : "\"" + std::string(std::get<syntax::InfixFunction>(f.name).operatorSymbol) + "\"";
  // The qualification is needed: the overloads declared in this unnamed namespace hide the ones
  // that the using directive brings in.
  return name + " " + parameters(f.parameters) + " return " + testing::str(f.returnType);
}
std::string str(const syntax::ProcedureDecl& p) { return std::string(p.name) + " " + parameters(p.parameters); }

// The node is compared only after a success. A failed parse may leave it partly filled, so the
// error text is checked instead.
template <class Node, class Parse>
void check(const Case& c, Parse parse) {
  Input in(c.input);
  Node node;
  EXPECT_EQ(parse(in.p, node), c.result) << c.input;
  if (isOk(c.result)) {
    EXPECT_EQ(str(node), c.valueOrError) << c.input;
    EXPECT_EQ(in.rest(), c.rest) << c.input;
  } else {
    EXPECT_EQ(errorAt(in.p), c.valueOrError) << c.input;
  }
}

// The class belongs to the single name: in "a, file f" only "f" is a file. A class word has to be
// a whole word, so "signals" and "file_name" are plain names. The mode "in" is read but not
// printed, as "constant c : in integer := 0" shows.
TEST(FunctionParameter, NamesWithTheirOwnClasses) {
  const Case cases[] = {
      {"a, b : integer)", COk, "a, b : integer", ")"},
      {"constant c : in integer := 0)", COk, "constant c : integer := 0", ")"},
      {"signal a, b : bit)", COk, "signal a, b : bit", ")"},
      {"a, file f : text)", COk, "a, file f : text", ")"},
      {"file f : text := x)", COk, "file f : text := x", ")"},
      {": integer)", COk, ": integer", ")"},
      {"SIGNAL s : bit)", COk, "signal s : bit", ")"},
      {"signals : bit)", COk, "signals : bit", ")"},
      {"file_name : string)", COk, "file_name : string", ")"},
      {"x : integer)", COk, "x : integer", ")"},
      {"signal : bit)", CErr, std::string("1:8 unexpected ':' expecting ") + kAfterSpace + "'\\', '_', letter, or white space ", ""},
      {"variable v : integer)", EErr, "?", ""},
      {")", EErr, "?", ""},
      {"x : out bit)", CErr, "?", ""},
      {"a, : bit)", CErr, std::string("1:4 unexpected ':' expecting ") + kAfterSpace + "\"constant\", \"file\", \"signal\", '\\', '_', letter, or white space ", ""},
      {"a b : bit)", CErr, std::string("1:3 unexpected 'b' expecting ") + kAfterSpace + "',', ':', or white space ", ""},
      {"a : := 1)", CErr, "?", ""},
      {"x : integer :=)", CErr, "?", ""},
  };
  for (const Case& c : cases) check<syntax::FunctionParam>(c, parseFunctionParameter);

  Input in("a : integer)");
  syntax::FunctionParam param;
  ASSERT_EQ(parseFunctionParameter(in.p, param), COk);
  EXPECT_EQ(hintsLine(in.p), "?");
}

// Keywords are read in any case, while names keep their spelling, as "F" and "Natural" show. The
// text quoted as unexpected is cut to the length of the keyword looked for: "intege" has the six
// letters of "return", "procedur" the eight of "function".
TEST(FunctionSpecification, HeadersAndErrors) {
  const Case cases[] = {
      {"function f return integer;", COk, "f () return integer", ";"},
      {"function f () return integer;", COk, "f () return integer", ";"},
      {"impure function f return integer;", COk, "f () return integer", ";"},
      {"FUNCTION F (a : bit; b, c : integer) RETURN Natural;", COk, "F (a : bit; b, c : integer) return Natural", ";"},
      {"function \"and\" (l, r : bit) return bit;", COk, "\"and\" (l, r : bit) return bit", ";"},
      {"function f return integer range 0 to 7;", COk, "f () return integer range 0 to 7", ";"},
      {"pure function f return integer;", EErr, "1:1 unexpected \"pure fun\" expecting \"function\" or \"impure\" ", ""},
      {"impure procedure p;", CErr, std::string("1:8 unexpected \"procedur\" expecting ") + kAfterSpace + "\"function\", or white space ", ""},
      {"function f (a : bit;) return bit;", CErr, "?", ""},
      {"function f (a : bit) integer;", CErr, std::string("1:22 unexpected \"intege\" expecting ") + kAfterSpace + "\"return\", or white space ", ""},
      {"function f is", CErr, std::string("1:12 unexpected \"is\" expecting ") + kAfterSpace + "\"return\", '(', or white space ", ""},
  };
  for (const Case& c : cases) check<syntax::FunctionDecl>(c, parseFunctionSpecification);
}

// Unlike in a function, the class is read once, before the first name, and holds for all of them.
// That is why the error after "a, " expects only a name and no class word. The mode is kept and
// printed, "in" included.
TEST(ProcedureParameter, OneClassForAllNames) {
  const Case cases[] = {
      {"x : integer)", COk, "x : integer", ")"},
      {"signal a, b : in bit := '0')", COk, "signal a, b : in bit := '0'", ")"},
      {"VARIABLE v : INOUT integer)", COk, "variable v : inout integer", ")"},
      {"constant c : buffer integer)", COk, "constant c : buffer integer", ")"},
      {"file f : in text := x)", COk, "file f : in text := x", ")"},
      {"signals : bit)", COk, "signals : bit", ")"},
      {"file_name : string)", COk, "file_name : string", ")"},
      {"x : out bit)", COk, "x : out bit", ")"},
      {"signal : bit)", CErr, std::string("1:8 unexpected ':' expecting ") + kAfterSpace + "'\\', '_', letter, or white space ", ""},
      {"a, : bit)", CErr, std::string("1:4 unexpected ':' expecting ") + kAfterSpace + "'\\', '_', letter, or white space ", ""},
      {"a b : bit)", CErr, std::string("1:3 unexpected 'b' expecting ") + kAfterSpace + "',', ':', or white space ", ""},
      {"a : := 1)", CErr, "?", ""},
      {"a : integer :=)", CErr, "?", ""},
      {": bit)", EErr, "?", ""},
      {"in : bit)", EErr, "?", ""},
  };
  for (const Case& c : cases) check<syntax::ProcedurePort>(c, parseProcedureParameter);
}

// An operator symbol is no name for a procedure: the quote fails at column 11, right behind
// "procedure ". "impure" fails at column 1 with nothing consumed, whereas the function parser
// takes that word and fails only at the next.
TEST(ProcedureSpecification, HeadersAndErrors) {
  const Case cases[] = {
      {"procedure p;", COk, "p ()", ";"},
      {"procedure p ();", COk, "p ()", ";"},
      {"PROCEDURE P (a : in bit; signal b : out bit);", COk, "P (a : in bit; signal b : out bit)", ";"},
      {"procedure p (a : bit;);", CErr, "?", ""},
      {"procedure \"and\" (a : bit);", CErr, std::string("1:11 unexpected '\"' expecting ") + kAfterSpace + "'\\', '_', letter, or white space ", ""},
      {"impure procedure p;", EErr, "1:1 unexpected \"impure pr\" expecting \"procedure\" ", ""},
  };
  for (const Case& c : cases) check<syntax::ProcedureDecl>(c, parseProcedureSpecification);

  // This variant fills the specification inside a ProcedureDef. It stops before "is", and its
  // hints hold what could still have continued the header at that point.
  Input body("procedure p is");
  syntax::ProcedureDef def;
  ASSERT_EQ(parseProcedureBodySpecification(body.p, def), COk);
  EXPECT_EQ(str(def.specification), "p ()");
  EXPECT_EQ(hintsLine(body.p), std::string("unexpected 'i' expecting ") + kAfterSpace + "'(', or white space ");
}

}  // namespace
}  // namespace corvane::parser
