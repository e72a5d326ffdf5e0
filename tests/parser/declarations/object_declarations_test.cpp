#include <gtest/gtest.h>

#include "parser/declarations/attribute_declaration.h"
#include "parser/declarations/object_declarations.h"
#include "parser/statements/statement_fixture.h"

namespace corvane::parser::testing {
namespace {

std::string names(const syntax::List<std::string_view>& list) { return join(list, ", "); }
std::string value(const syntax::Expression* e) { return e ? " := " + str(e) : ""; }

std::string text(const syntax::SubTypeDecl& d) { return "subtype " + str(d.subtypeName) + " is " + str(d.subtypeIndication); }
std::string text(const syntax::SignalDecl& d) {
  return "signal " + names(d.signalNames) + " : " + str(d.signalType) + value(d.signalDefault);
}
std::string text(const syntax::VariableDecl& d) {
  return "variable " + names(d.variableNames) + " : " + str(d.variableType) + value(d.variableDefault);
}
std::string text(const syntax::ConstantDecl& d) {
  return "constant " + names(d.constantNames) + " : " + str(d.constantType) + value(d.constantValue);
}
std::string text(const syntax::FileDecl& d) {
  return "file " + str(d.fileName) + " : " + str(d.fileSubtype) +
         (d.fileOpen ? " is " + str(d.fileOpen->logicalName) : "");
}
std::string text(const syntax::AttributeDecl& d) {
  return "attribute " + str(d.attributeDeclName) + " : " + str(d.attributeType);
}

struct Declared {
  Res res;
  std::string value;     // the declaration's text, or "absent"
  std::string recorded;  // the newest recorded error
  std::string rest;
};

template <class Node, class Production>
Declared declare(std::string_view source, KeywordStopSet stop, Production&& production) {
  Input in(source);
  syntax::Opt<Node> out;
  Declared d;
  d.res = production(in.p, stop, out);
  d.value = out ? text(*out) : "absent";
  d.recorded = isOk(d.res) ? lastRecorded(in.p) : errorAt(in.p);
  d.rest = in.rest();
  return d;
}

struct Case {
  std::string_view text;
  Res res;
  std::string value;
  std::string recorded;
  std::string rest;
};

template <class Node, class Production>
void check(const Case& c, KeywordStopSet stop, Production&& production) {
  const Declared d = declare<Node>(c.text, stop, production);
  EXPECT_EQ(d.res, c.res) << c.text;
  EXPECT_EQ(d.value, c.value) << c.text;
  EXPECT_EQ(d.recorded, c.recorded) << c.text;
  EXPECT_EQ(d.rest, c.rest) << c.text;
}

constexpr KeywordStopSet kArch = KeywordStopSet::ArchDeclItemStart;
constexpr KeywordStopSet kPackage = KeywordStopSet::PackageDeclItemStart;
constexpr KeywordStopSet kProcess = KeywordStopSet::ProcessDeclItemStart;

TEST(SubtypeDeclaration, FormsAndRecovery) {
  const Case cases[] = {
      {"subtype byte is std_logic_vector(7 downto 0); x", COk, "subtype byte is std_logic_vector (7 downto 0)", "", "x"},
      {"SUBTYPE r Is resolved std_ulogic;", COk, "subtype r is {resolved} std_ulogic", "", ""},
      {"subtypes x;", EErr, "absent", "TODO", "subtypes x;"},
      {"subtype byte std_logic; x", COk, "absent", "TODO", "x"},
      {"subtype byte is ; x", COk, "absent", "TODO", "x"},
      {"subtype in is bit; x", COk, "absent", "TODO", "x"},
  };
  for (const Case& c : cases) check<syntax::SubTypeDecl>(c, kArch, parseSubtypeDeclaration);
}

TEST(SignalDeclaration, FormsAndRecovery) {
  const Case arch[] = {
      {"signal a, b, c : bit := '0';", COk, "signal a, b, c : bit := '0'", "", ""},
      {"Signal s : std_logic;", COk, "signal s : std_logic", "", ""},
      {"signal s : resolved std_ulogic;", COk, "signal s : {resolved} std_ulogic", "", ""},
      {"signal s : std_logic register;", COk, "signal s : {std_logic} register", "", ""},
      {"signal a, : bit; x", COk, "absent", "TODO", "x"},
      {"signal a : bit\nsignal b : bit;", COk, "absent", "TODO", "signal b : bit;"},
      {"signal a : bit\nbegin", COk, "absent", "TODO", "begin"},
      {"signal begin", COk, "absent", "TODO", "begin"},
      {"signal a : bit", CErr, "absent", "TODO", ""},
      {"signals a : bit;", EErr, "absent", "TODO", "signals a : bit;"},
  };
  for (const Case& c : arch) check<syntax::SignalDecl>(c, kArch, parseSignalDeclaration);
  const Case package[] = {
      // "signal" ends no item of a package: both declarations are skipped.
      {"signal a : bit\nsignal b : bit; x", COk, "absent", "TODO", "x"},
      // A stop keyword at the end of a longer word ends the skip.
      {"signal a : bit ? ab_end; x", COk, "absent", "TODO", "x"},
      {"signal a : bit \"; x\" y; z", COk, "absent", "TODO", "x\" y; z"},
      {"signal a : bit -- end\n; x", COk, "absent", "TODO", "x"},
  };
  for (const Case& c : package) check<syntax::SignalDecl>(c, kPackage, parseSignalDeclaration);
}

TEST(VariableAndConstantDeclarations, FormsAndRecovery) {
  const Case variables[] = {
      {"variable v : integer;", COk, "variable v : integer", "", ""},
      {"shared variable v : integer := 1;", COk, "variable v : integer := 1", "", ""},
      {"SHARED Variable a, b, c : t;", COk, "variable a, b, c : t", "", ""},
      {"signal s : bit;", EErr, "absent", "TODO", "signal s : bit;"},
      {"shared signal s : bit;", CErr, "absent", "TODO", "signal s : bit;"},
      {"variable v := 0; x", COk, "absent", "TODO", "x"},
      {"variable v, : integer; x", COk, "absent", "TODO", "x"},
      {"variable v : integer\nbegin", COk, "absent", "TODO", "begin"},
      {"variable v : integer = 0; x", COk, "absent", "TODO", "x"},
  };
  for (const Case& c : variables) check<syntax::VariableDecl>(c, kProcess, parseVariableDeclaration);
  const Case constants[] = {
      {"constant c : integer;", COk, "constant c : integer", "", ""},
      {"constant c, d : integer := 3;", COk, "constant c, d : integer := 3", "", ""},
      {"constant c : integer := ; x", COk, "absent", "TODO", "x"},
      {"constant c : integer := 3\nsignal s : bit; x", COk, "absent", "TODO", "x"},
      {"constant c : integer := 3", CErr, "absent", "TODO", ""},
  };
  for (const Case& c : constants) check<syntax::ConstantDecl>(c, kPackage, parseConstantDeclaration);
}

TEST(FileDeclaration, FormsAndRecovery) {
  const Case cases[] = {
      {"file f : text;", COk, "file f : text", "", ""},
      {"FILE f : text IS \"in.txt\";", COk, "file f : text is \"in.txt\"", "", ""},
      {"file f : text open write_mode is n;", COk, "file f : text is n", "", ""},
      {"file f, g : text; x", COk, "absent", "TODO", "x"},
      {"file f : text open mode is n; x", COk, "absent", "TODO", "x"},
      {"file f : text open read_mode; x", COk, "absent", "TODO", "x"},
      {"file f : text is ; x", COk, "absent", "TODO", "x"},
      {"file f : text is in \"n\"; x", COk, "absent", "TODO", "x"},
      {"file f : text\nbegin", COk, "absent", "TODO", "begin"},
      {"variable v : t;", EErr, "absent", "TODO", "variable v : t;"},
  };
  for (const Case& c : cases) check<syntax::FileDecl>(c, kArch, parseFileDeclaration);
}

TEST(AttributeDeclaration, HeadAndBody) {
  const Case cases[] = {
      {"attribute a : string;", COk, "attribute a : string", "", ""},
      {"ATTRIBUTE w : integer range 0 to 7;", COk, "attribute w : integer range 0 to 7", "", ""},
      {"attribute a -- c\n : /* c */ t(0 to 1);", COk, "attribute a : t (0 to 1)", "", ""},
      // An attribute specification is left to the caller, untouched and unrecorded.
      {"attribute a of s : signal is 1;", EErr, "absent", "TODO", "attribute a of s : signal is 1;"},
      {"attribute signal : t;", EErr, "absent", "TODO", "attribute signal : t;"},
      {"attributes a : t;", EErr, "absent", "TODO", "attributes a : t;"},
      {"attribute a : ; x", COk, "absent", "TODO", "x"},
      {"attribute a : t\nsignal s : bit;", COk, "absent", "TODO", "signal s : bit;"},
  };
  for (const Case& c : cases) check<syntax::AttributeDecl>(c, kArch, parseAttributeDeclaration);
}

}  // namespace
}  // namespace corvane::parser::testing
