/*
 * Checks the parameter and header parsers of functions and procedures, and how a header recovers
 * from a broken parameter. The tables of the first tests compare one parse with a printed node or
 * an error text, through check and the shared expectParse. The last test compares three things at
 * once, the result, the parameters that were kept and the errors that were recorded, because a
 * recovered header reports success. The str overloads print only what the tree holds, so a part
 * that is read and then dropped shows by its absence.
 */
#include <gtest/gtest.h>

#include "declaration_text.h"
#include "parse_case.h"
#include "parser/declarations/function_parameter.h"
#include "parser/declarations/function_specification.h"
#include "parser/declarations/procedure_parameter.h"
#include "parser/declarations/procedure_specification.h"
#include "parser/lexical/lexical_test_support.h"
#include "parser/parse_fixture.h"

namespace corvane::parser {
namespace {

using namespace testing;
using testing::str;

// Stands first in the expected list of errors met behind white space, where a comment could start
// too. An error such as "1:1 unexpected ')'" comes before any space and lacks it.
constexpr const char* kAfterSpace = "\"--\", \"/*\", ";

using Case = ParseCase;

// The class is looked up by its enum value, so the order of kClasses must follow the enum. A name
// without a class gets no prefix: for "a, file f : text" the loop builds "a", then adds ", " and
// "file f". Were there no names, the text would start with ": ".
std::string str(const syntax::FunctionParam& p) {
  static const char* const kClasses[] = {"signal ", "constant ", "file "};
  std::string names;
  for (const syntax::ParameterName& n : p.names)
    names += (names.empty() ? "" : ", ") + std::string(n.objectClass ? kClasses[static_cast<int>(*n.objectClass)] : "") +
             std::string(n.name);
  return names + (names.empty() ? ": " : " : ") + str(p.subtype) + withDefault(p.defaultValue);
}
// The table has its own order and one entry more than the one for function parameters, because a
// procedure's parameter keeps the class "variable". The two tables cannot be swapped. Class and
// mode are optional and print nothing when absent, so "x : integer" comes back unchanged.
std::string str(const syntax::ProcedurePort& p) {
  static const char* const kClasses[] = {"signal ", "variable ", "constant ", "file "};
  return std::string(p.objectClass ? kClasses[static_cast<int>(*p.objectClass)] : "") + names(p.names) + " :" +
         (p.mode ? " " + str(*p.mode) : "") + " " + str(p.subtype) + withDefault(p.defaultValue);
}
// The separator goes before each item but the first, so a list from which a broken parameter was
// dropped shows no gap. An empty list gives "()".
template <class T>
std::string parameters(const syntax::List<T>& list) {
  std::string out;
  for (const T& item : list) out += (out.empty() ? "" : "; ") + str(item);
  return "(" + out + ")";
}
// The name is a variant. An operator symbol gets its quotes here, which keeps a function named by
// a symbol apart from one named by an identifier.
std::string str(const syntax::FunctionDecl& f) {
  std::string name = std::holds_alternative<syntax::StdFunction>(f.name)
                         ? std::string(std::get<syntax::StdFunction>(f.name).identifier)
                         : "\"" + std::string(std::get<syntax::InfixFunction>(f.name).operatorSymbol) + "\"";
  return name + " " + parameters(f.parameters) + " return " + testing::str(f.returnType);
}
std::string str(const syntax::ProcedureDecl& p) { return std::string(p.name) + " " + parameters(p.parameters); }

// The lambda is needed because str is an overload set, which cannot be passed as an argument by
// its bare name. Inside it the overload is chosen by Node, so each caller has to name the node
// type.
template <class Node, class Parse>
void check(const Case& c, Parse parse) {
  expectParse<Node>(c, parse, [](const Node& node) { return str(node); });
}

// One parameter is read and the separator is left: in "variable p : inout ptr; index : integer)"
// the parser stops at the ";", which belongs to the list. A class word counts only as a whole
// word, hence "signals" is a name. In "x : integer :=)" the ":=" commits to a default value, so
// the ")" at column 15 is a failure after input was consumed.
TEST(FunctionParameter, NamesWithTheirOwnClasses) {
  const Case cases[] = {
      {"a, b : integer)", ConsumedOk, "a, b : integer", ")"},
      {"constant c : in integer := 0)", ConsumedOk, "constant c : integer := 0", ")"},
      {"signal a, b : bit)", ConsumedOk, "signal a, b : bit", ")"},
      {"a, file f : text)", ConsumedOk, "a, file f : text", ")"},
      {"file f : text := x)", ConsumedOk, "file f : text := x", ")"},
      {"SIGNAL s : bit)", ConsumedOk, "signal s : bit", ")"},
      {"signals : bit)", ConsumedOk, "signals : bit", ")"},
      {"file_name : string)", ConsumedOk, "file_name : string", ")"},
      {"x : integer)", ConsumedOk, "x : integer", ")"},
      {"signal : bit)", ConsumedError, std::string("1:8 unexpected ':' expecting ") + kAfterSpace + "'\\', '_', letter, or white space ", ""},
      // The variable class and the modes other than "in" (impure functions of VHDL-2019) are
      // read and leave no trace.
      {"variable v : integer)", ConsumedOk, "v : integer", ")"},
      {"variable p : inout ptr; index : integer)", ConsumedOk, "p : ptr", "; index : integer)"},
      {"a, variable v : out bit)", ConsumedOk, "a, v : bit", ")"},
      {")", EmptyError, "1:1 unexpected ')' expecting \"constant\", \"file\", \"signal\", \"variable\", '\\', '_', or letter ", ""},
      // A parameter has a name, as in a procedure.
      {": integer)", EmptyError, "1:1 unexpected ':' expecting \"constant\", \"file\", \"signal\", \"variable\", '\\', '_', or letter ", ""},
      {"x : out bit)", ConsumedOk, "x : bit", ")"},
      {"a, : bit)", ConsumedError, std::string("1:4 unexpected ':' expecting ") + kAfterSpace + "\"constant\", \"file\", \"signal\", \"variable\", '\\', '_', letter, or white space ", ""},
      {"a b : bit)", ConsumedError, std::string("1:3 unexpected 'b' expecting ") + kAfterSpace + "',', ':', or white space ", ""},
      {"a : := 1)", ConsumedError, std::string("1:5 unexpected ':' expecting ") + kAfterSpace + "\"buffer\", \"in\", \"inout\", \"out\", '\\', '_', letter, or white space ", ""},
      {"x : integer :=)", ConsumedError, "1:15 unexpected ')' expecting \"??\", '+', '-', '_', letter, or term ", ""},
  };
  for (const Case& c : cases) check<syntax::FunctionParam>(c, parseFunctionParameter);

  Input in("a : integer)");
  syntax::FunctionParam param;
  ASSERT_EQ(parseFunctionParameter(in.p, param), ConsumedOk);
  // The parse stopped at the ")", but the hints keep what could have gone on there: a default
  // value, a range, or more of the subtype.
  EXPECT_EQ(hintsLine(in.p), "unexpected ')' expecting \":=\", \"range\", ''', '(', or '.' ");
}

// The order is generic list, generic map, the word "parameter", parameter list. A bare list needs
// no "parameter", but once "parameter" or "generic" is read a "(" must follow: "function f
// parameter return bit;" fails at the "r" in column 22. A generic list alone leaves the parameters
// empty, so "function f generic (type t) return t;" prints "f () return t".
TEST(FunctionSpecification, HeadersAndErrors) {
  const Case cases[] = {
      {"function f return integer;", ConsumedOk, "f () return integer", ";"},
      // Recorded, and read as if the list were not there (see below).
      {"function f () return integer;", ConsumedOk, "f () return integer", ";"},
      {"impure function f return integer;", ConsumedOk, "f () return integer", ";"},
      {"FUNCTION F (a : bit; b, c : integer) RETURN Natural;", ConsumedOk, "F (a : bit; b, c : integer) return Natural", ";"},
      {"function \"and\" (l, r : bit) return bit;", ConsumedOk, "\"and\" (l, r : bit) return bit", ";"},
      {"function f return integer range 0 to 7;", ConsumedOk, "f () return integer range 0 to 7", ";"},
      {"pure function f return integer;", ConsumedOk, "f () return integer", ";"},
      {"procedure p;", EmptyError, "1:1 unexpected \"procedur\" expecting \"function\", \"impure\", or \"pure\" ", ""},
      {"impure procedure p;", ConsumedError, std::string("1:8 unexpected \"procedur\" expecting ") + kAfterSpace + "\"function\", or white space ", ""},
      {"function f (a : bit;) return bit;", ConsumedOk, "f (a : bit) return bit", ";"},
      {"function f (a : bit) integer;", ConsumedError, std::string("1:22 unexpected \"intege\" expecting ") + kAfterSpace + "\"return\", or white space ", ""},
      {"function f is", ConsumedError,
       std::string("1:12 unexpected \"is\" expecting ") + kAfterSpace +
           "\"generic\", \"parameter\", \"return\", '(', or white space ",
       ""},
      // A header with a generic list and the word "parameter"; the generics leave no trace.
      {"function f generic (type t) parameter (x : t) return t;", ConsumedOk, "f (x : t) return t", ";"},
      {"function f generic (type t; n : natural) generic map (t => bit, n => 1) (x : t) return t;", ConsumedOk,
       "f (x : t) return t", ";"},
      {"function f parameter (x : bit) return bit;", ConsumedOk, "f (x : bit) return bit", ";"},
      {"function f generic (type t) return t;", ConsumedOk, "f () return t", ";"},
      {"function f parameter return bit;", ConsumedError,
       std::string("1:22 unexpected 'r' expecting ") + kAfterSpace + "'(', or white space ", ""},
      {"function f generic return bit;", ConsumedError,
       std::string("1:20 unexpected 'r' expecting ") + kAfterSpace + "'(', or white space ", ""},
  };
  for (const Case& c : cases) check<syntax::FunctionDecl>(c, parseFunctionSpecification);
}

// A constant takes no mode but "in": "buffer" in column 14 fails, and the message offers "in"
// alone. The class stands once, before the first name, so after "a, " only a name can follow. The
// reserved word "in" in the place of a name is reported at column 3, behind the word, yet the
// failure counts as having consumed nothing.
TEST(ProcedureParameter, OneClassForAllNames) {
  const Case cases[] = {
      {"x : integer)", ConsumedOk, "x : integer", ")"},
      {"signal a, b : in bit := '0')", ConsumedOk, "signal a, b : in bit := '0'", ")"},
      {"VARIABLE v : INOUT integer)", ConsumedOk, "variable v : inout integer", ")"},
      {"constant c : buffer integer)", ConsumedError, "1:14 unexpected \"buffer\" expecting \"--\", \"/*\", \"in\", or white space ", "buffer integer)"},
      {"file f : in text := x)", ConsumedOk, "file f : in text := x", ")"},
      {"signals : bit)", ConsumedOk, "signals : bit", ")"},
      {"file_name : string)", ConsumedOk, "file_name : string", ")"},
      {"x : out bit)", ConsumedOk, "x : out bit", ")"},
      {"signal : bit)", ConsumedError, std::string("1:8 unexpected ':' expecting ") + kAfterSpace + "'\\', '_', letter, or white space ", ""},
      {"a, : bit)", ConsumedError, std::string("1:4 unexpected ':' expecting ") + kAfterSpace + "'\\', '_', letter, or white space ", ""},
      {"a b : bit)", ConsumedError, std::string("1:3 unexpected 'b' expecting ") + kAfterSpace + "',', ':', or white space ", ""},
      {"a : := 1)", ConsumedError,
       std::string("1:5 unexpected ':' expecting ") + kAfterSpace +
           "\"buffer\", \"in\", \"inout\", \"out\", '\\', '_', letter, or white space ",
       ""},
      {"a : integer :=)", ConsumedError, "1:15 unexpected ')' expecting \"??\", '+', '-', '_', letter, or term ", ""},
      {": bit)", EmptyError, "1:1 unexpected ':' expecting \"constant\", \"file\", \"signal\", \"variable\", '\\', '_', or letter ", ""},
      {"in : bit)", EmptyError, "1:3 unexpected reserved word \"in\" expecting \"constant\", \"file\", \"signal\", or \"variable\" ", ""},
  };
  for (const Case& c : cases) check<syntax::ProcedurePort>(c, parseProcedureParameter);
}

// Generics and the word "parameter" are read as in a function and are not printed. The rows "p ()"
// and "p (a : bit;)" succeed although a parameter is lacking before the ")"; the recovery test
// below shows the errors they record.
TEST(ProcedureSpecification, HeadersAndErrors) {
  const Case cases[] = {
      {"procedure p;", ConsumedOk, "p ()", ";"},
      {"procedure p ();", ConsumedOk, "p ()", ";"},
      {"PROCEDURE P (a : in bit; signal b : out bit);", ConsumedOk, "P (a : in bit; signal b : out bit)", ";"},
      {"procedure p (a : bit;);", ConsumedOk, "p (a : bit)", ";"},
      {"procedure \"and\" (a : bit);", ConsumedError, std::string("1:11 unexpected '\"' expecting ") + kAfterSpace + "'\\', '_', letter, or white space ", ""},
      {"impure procedure p;", EmptyError, "1:1 unexpected \"impure pr\" expecting \"procedure\" ", ""},
      {"procedure p generic (type t) parameter (a, b : inout t);", ConsumedOk, "p (a, b : inout t)", ";"},
      {"procedure p generic (type t);", ConsumedOk, "p ()", ";"},
  };
  for (const Case& c : cases) check<syntax::ProcedureDecl>(c, parseProcedureSpecification);

  // The body variant writes into the specification of a ProcedureDef. It ends before "is" with
  // success, and the hints name the header parts that could still have come, among them "generic"
  // and "parameter".
  Input body("procedure p is");
  syntax::ProcedureDef def;
  ASSERT_EQ(parseProcedureBodySpecification(body.p, def), ConsumedOk);
  EXPECT_EQ(str(def.specification), "p ()");
  EXPECT_EQ(hintsLine(body.p),
            std::string("unexpected 'i' expecting ") + kAfterSpace + "\"generic\", \"parameter\", '(', or white space ");
}

// A broken parameter costs the list nothing but its error: the list reads on after the next ";"
// and at its ")", and keeps the parameters that read. Where the skip meets first a word that no
// parameter holds, the failure stands, recording nothing.
TEST(SubprogramSpecification, ABrokenParameterIsRecordedAndTheListReadsOn) {
  // Shared by the rows where the ")" comes in place of a parameter. The bar at the end is part of
  // the text that recordedErrors gives.
  const std::string anyParameter = "expecting \"constant\", \"file\", \"signal\", \"variable\", '\\', '_', or letter |";
  const struct {
    std::string text, value, recorded;
  } cases[] = {
      {"function f (a : integer := := 3;\n            b : integer := 1) return integer;",
       "f (b : integer := 1) return integer",
       std::string("1:28 unexpected \":= 3\" expecting ") + kAfterSpace + "\"??\", '+', '-', '_', letter, term, or white space |"},
      {"function f (a : bit; b c : bit; d : bit) return bit;", "f (a : bit; d : bit) return bit",
       std::string("1:24 unexpected 'c' expecting ") + kAfterSpace + "',', ':', or white space |"},
      {"function f (a : bit; b : := 1) return bit;", "f (a : bit) return bit",
       std::string("1:26 unexpected ':' expecting ") + kAfterSpace + "\"buffer\", \"in\", \"inout\", \"out\", '\\', '_', letter, or white space |"},
      {"function f () return integer;", "f () return integer", "1:13 unexpected ')' " + anyParameter},
      {"function f (a : bit;) return bit;", "f (a : bit) return bit", "1:21 unexpected ')' " + anyParameter},
      // A list whose line ends lacking its ")" ends there.
      {"function f (a : bit\n  return bit;", "f (a : bit) return bit",
       std::string("2:3 unexpected 'r' expecting ") + kAfterSpace + "\":=\", \"range\", ''', '(', ')', '.', ';', or white space |"},
      {"procedure p (a : in bit := := '0'; signal b : out bit);", "p (signal b : out bit)",
       std::string("1:28 unexpected \":= '\" expecting ") + kAfterSpace + "\"??\", '+', '-', '_', letter, term, or white space |"},
      {"procedure p ();", "p ()", "1:14 unexpected ')' " + anyParameter},
      // The list's own ")", not one of a group inside the broken parameter.
      {"procedure p (constant d - : in bit_vector(7 downto 0));", "p ()",
       std::string("1:25 unexpected '-' expecting ") + kAfterSpace + "',', ':', or white space |"},
      {"procedure p (a : bit := f(\")\", := 1); b : bit);", "p (b : bit)",
       std::string("1:32 unexpected \":= 1\" expecting ") + kAfterSpace + "\"??\", \"open\", '+', '-', '\\', '_', letter, term, or white space |"},
      // A statement's word in a parameter is the fault's own, not the end of the list.
      {"procedure p ( if a : in bit; b : bit);", "p (b : bit)",
       std::string("1:15 unexpected reserved word \"if\" expecting ") + kAfterSpace + "\"constant\", \"file\", \"signal\", \"variable\", or white space |"},
  };
  for (const auto& c : cases) {
    Input in(c.text);
    Outcome r;
    std::string value;
    // The first word selects the parser, so a row must start with lowercase "function" to be read
    // as a function; any other text goes to the procedure parser.
    if (c.text.starts_with("function")) {
      syntax::FunctionDecl node{};
      r = parseFunctionSpecification(in.p, node);
      value = str(node);
    } else {
      syntax::ProcedureDecl node{};
      r = parseProcedureSpecification(in.p, node);
      value = str(node);
    }
    // Recovery ends in the same result as a faultless header. The lost parameter shows only in the
    // value, and its cause only in the recorded errors, so a caller that looks at the result alone
    // would miss both.
    EXPECT_EQ(r, ConsumedOk) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
    EXPECT_EQ(recordedErrors(in.p), c.recorded) << c.text;
    // The skip may not run past the header: the ";" that ends the declaration has to be left, even
    // where the broken parameter was the last one.
    EXPECT_EQ(in.rest(), ";") << c.text;
  }
  // In the first input the skip from the second ":=" meets "return" before any ";" or closing ")".
  // In the second the input ends with neither. Both headers therefore fail instead of recovering.
  for (const char* unresumed : {"function f (a : integer := := 3 return integer;", "function f (a : bit b : bit"}) {
    Input in(unresumed);
    syntax::FunctionDecl node{};
    EXPECT_EQ(parseFunctionSpecification(in.p, node), ConsumedError) << unresumed;
    // The error is carried by the failure itself. If it were recorded as well, the same fault
    // could be reported twice.
    EXPECT_EQ(recordedErrors(in.p), "") << unresumed;
  }
}

}  // namespace
}  // namespace corvane::parser
