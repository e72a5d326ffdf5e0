/*
 * Runs the subtype, signal, variable, constant, file and attribute declaration parsers and
 * compares a printed form of each node. Each table row gives the input, the outcome, the printed
 * node or "absent", the error message and the unread rest. The row type is shared, and check binds
 * a parser to the stop set of the part it is imagined in. ConsumedOk together with "absent" is the
 * mark of recovery: the declaration was dropped, its error kept, and reading can go on at the
 * rest.
 */
#include <gtest/gtest.h>

#include "parser/declarations/attribute_declaration.h"
#include "parser/declarations/object_declarations.h"
#include "parser/production_fixture.h"

namespace corvane::parser::testing {
namespace {

std::string names(const syntax::List<std::string_view>& list) { return join(list, ", "); }
// A null expression prints as nothing, so a declaration without a default differs from one with a
// default in the printed text.
std::string value(const syntax::Expression* e) { return e ? " := " + str(e) : ""; }

std::string text(const syntax::SubTypeDecl& d) { return "subtype " + str(d.subtypeName) + " is " + str(d.subtypeIndication); }
std::string text(const syntax::SignalDecl& d) {
  // The signal kind is not printed: "std_logic register" and "std_logic" give the same text, so
  // that row shows that the word is accepted, not that it is stored.
  return "signal " + names(d.signalNames) + " : " + str(d.signalType) + value(d.signalDefault);
}
std::string text(const syntax::VariableDecl& d) {
  // "shared" is left out of the text, so the shared rows show that the prefix is accepted but not
  // how the node records it.
  return "variable " + names(d.variableNames) + " : " + str(d.variableType) + value(d.variableDefault);
}
std::string text(const syntax::ConstantDecl& d) {
  return "constant " + names(d.constantNames) + " : " + str(d.constantType) + value(d.constantValue);
}
std::string text(const syntax::FileDecl& d) {
  // Prints the logical name alone; an open mode such as write_mode is read but does not appear.
  // fileOpen must be tested first, as it is unset for a file without "is".
  return "file " + str(d.fileName) + " : " + str(d.fileSubtype) +
         (d.fileOpen ? " is " + str(d.fileOpen->logicalName) : "");
}
std::string text(const syntax::AttributeDecl& d) {
  return "attribute " + str(d.attributeDeclName) + " : " + str(d.attributeType);
}

// Runs a declaration parser with the stop set of a declarative part.
template <class Node, class Production>
void check(const RecoveredCase& c, KeywordStopSet stop, Production&& production) {
  // Turns a production that takes a stop set into the two-argument form checkRecovering calls. The
  // printer is found by overload on Node. An overload for a new node type has to be declared above
  // this template, since ordinary lookup from here sees just the earlier ones.
  checkRecovering<Node>(
      c, [&](Parser& p, syntax::Opt<Node>& out) { return production(p, stop, out); },
      [](const Node& node) { return text(node); });
}

// The stop set decides where a skip ends besides ';'. "signal" is in the architecture's set but
// not in the package's, so the same broken text leaves a different rest in the two signal tables
// below.
constexpr KeywordStopSet kArch = KeywordStopSet::ArchDeclItemStart;
constexpr KeywordStopSet kPackage = KeywordStopSet::PackageDeclItemStart;
constexpr KeywordStopSet kProcess = KeywordStopSet::ProcessDeclItemStart;

TEST(SubtypeDeclaration, FormsAndRecovery) {
  // A wrong first word is EmptyError with the input untouched, so another declaration can be
  // tried. After "subtype" errors are recovered: "subtype byte std_logic; x" fails at column 14,
  // skips past the ';' and leaves x. With "is ;" the offending ';' itself ends the skip, so the
  // following item is not lost.
  const RecoveredCase cases[] = {
      {"subtype byte is std_logic_vector(7 downto 0); x", ConsumedOk, "subtype byte is std_logic_vector (7 downto 0)", "", "x"},
      {"SUBTYPE r Is resolved std_ulogic;", ConsumedOk, "subtype r is {resolved} std_ulogic", "", ""},
      {"subtypes x;", EmptyError, "absent", "1:8 unexpected 's' ", "subtypes x;"},
      {"subtype byte std_logic; x", ConsumedOk, "absent", "1:14 unexpected \"st\" expecting \"--\", \"/*\", \"is\", or white space ", "x"},
      {"subtype byte is ; x", ConsumedOk, "absent", "1:17 unexpected ';' expecting \"--\", \"/*\", '(', '\\', '_', letter, or white space ", "x"},
      {"subtype in is bit; x", ConsumedOk, "absent", "1:9 unexpected reserved word \"in\" ", "x"},
  };
  for (const RecoveredCase& c : cases) check<syntax::SubTypeDecl>(c, kArch, parseSubtypeDeclaration);
}

TEST(SignalDeclaration, FormsAndRecovery) {
  // A skip consumes the ';' it ends at but stops in front of a stop word, so "signal b : bit;" and
  // "begin" stay whole in the rest column. When the input runs out before either is found there is
  // nowhere to go on, and the outcome is ConsumedError instead of a recorded error.
  const RecoveredCase arch[] = {
      {"signal a, b, c : bit := '0';", ConsumedOk, "signal a, b, c : bit := '0'", "", ""},
      {"Signal s : std_logic;", ConsumedOk, "signal s : std_logic", "", ""},
      {"signal s : resolved std_ulogic;", ConsumedOk, "signal s : {resolved} std_ulogic", "", ""},
      {"signal s : std_logic register;", ConsumedOk, "signal s : std_logic", "", ""},
      {"signal a, : bit; x", ConsumedOk, "absent", "1:11 unexpected ':' expecting \"--\", \"/*\", '\\', '_', letter, or white space ", "x"},
      {"signal a : bit\nsignal b : bit;", ConsumedOk, "absent", "2:1 unexpected 's' expecting \"--\", \"/*\", \":=\", \"bus\", \"range\", \"register\", ''', '(', '.', ';', or white space ", "signal b : bit;"},
      {"signal a : bit\nbegin", ConsumedOk, "absent", "2:1 unexpected 'b' expecting \"--\", \"/*\", \":=\", \"bus\", \"range\", \"register\", ''', '(', '.', ';', or white space ", "begin"},
      {"signal begin", ConsumedOk, "absent", "1:8 unexpected reserved word \"begin\" ", "begin"},
      {"signal a : bit", ConsumedError, "absent", "1:15 unexpected end of input expecting \":=\", \"bus\", \"range\", \"register\", ''', '(', '.', ';', '\\', '_', or letter ", ""},
      {"signals a : bit;", EmptyError, "absent", "1:7 unexpected 's' ", "signals a : bit;"},
  };
  for (const RecoveredCase& c : arch) check<syntax::SignalDecl>(c, kArch, parseSignalDeclaration);
  // The skip does not treat string literals as units: in the row with a quoted "; x" it ends at
  // the ';' between the quotes, and the rest begins inside the literal.
  const RecoveredCase package[] = {
      // "signal" ends no item of a package: both declarations are skipped.
      {"signal a : bit\nsignal b : bit; x", ConsumedOk, "absent", "2:1 unexpected 's' expecting \"--\", \"/*\", \":=\", \"bus\", \"range\", \"register\", ''', '(', '.', ';', or white space ", "x"},
      // A stop keyword at the end of a longer word ends the skip.
      {"signal a : bit ? ab_end; x", ConsumedOk, "absent", "1:16 unexpected '?' expecting \"--\", \"/*\", \":=\", \"bus\", \"range\", \"register\", ''', '(', '.', ';', '\\', '_', letter, or white space ", "x"},
      {"signal a : bit \"; x\" y; z", ConsumedOk, "absent", "1:16 unexpected '\"' expecting \"--\", \"/*\", \":=\", \"bus\", \"range\", \"register\", ''', '(', '.', ';', '\\', '_', letter, or white space ", "x\" y; z"},
      // A stop keyword inside a comment does not end the skip.
      {"signal a : bit ? -- end\n; x", ConsumedOk, "absent", "1:16 unexpected '?' expecting \"--\", \"/*\", \":=\", \"bus\", \"range\", \"register\", ''', '(', '.', ';', '\\', '_', letter, or white space ", "x"},
  };
  for (const RecoveredCase& c : package) check<syntax::SignalDecl>(c, kPackage, parseSignalDeclaration);
}

TEST(VariableAndConstantDeclarations, FormsAndRecovery) {
  // Recovery starts after "variable". "shared signal" fails before that point but after "shared"
  // was consumed, hence ConsumedError and no skip, while a bare "signal" is still EmptyError. In
  // "variable v := 0" the ':' is taken as the colon before the type, so the error is at the '=' in
  // column 13, where a type name should begin.
  const RecoveredCase variables[] = {
      {"variable v : integer;", ConsumedOk, "variable v : integer", "", ""},
      {"shared variable v : integer := 1;", ConsumedOk, "variable v : integer := 1", "", ""},
      {"SHARED Variable a, b, c : t;", ConsumedOk, "variable a, b, c : t", "", ""},
      {"signal s : bit;", EmptyError, "absent", "1:1 unexpected \"signal s\" expecting \"shared\" or \"variable\" ", "signal s : bit;"},
      {"shared signal s : bit;", ConsumedError, "absent", "1:8 unexpected \"signal s\" expecting \"--\", \"/*\", \"variable\", or white space ", "signal s : bit;"},
      {"variable v := 0; x", ConsumedOk, "absent", "1:13 unexpected '=' expecting '\\', '_', or letter ", "x"},
      {"variable v, : integer; x", ConsumedOk, "absent", "1:13 unexpected ':' expecting \"--\", \"/*\", '\\', '_', letter, or white space ", "x"},
      {"variable v : integer\nbegin", ConsumedOk, "absent", "2:1 unexpected 'b' expecting \"--\", \"/*\", \":=\", \"range\", ''', '(', '.', ';', or white space ", "begin"},
      {"variable v : integer = 0; x", ConsumedOk, "absent", "1:22 unexpected '=' expecting \"--\", \"/*\", \":=\", \"range\", ''', '(', '.', ';', or white space ", "x"},
  };
  for (const RecoveredCase& c : variables) check<syntax::VariableDecl>(c, kProcess, parseVariableDeclaration);
  const RecoveredCase constants[] = {
      {"constant c : integer;", ConsumedOk, "constant c : integer", "", ""},
      {"constant c, d : integer := 3;", ConsumedOk, "constant c, d : integer := 3", "", ""},
      {"constant c : integer := ; x", ConsumedOk, "absent", "1:25 unexpected \"; x\" expecting \"--\", \"/*\", \"??\", '+', '-', '_', letter, term, or white space ", "x"},
      {"constant c : integer := 3\nsignal s : bit; x", ConsumedOk, "absent", "2:1 unexpected 's' expecting ';' or the rest of term ", "x"},
      {"constant c : integer := 3", ConsumedError, "absent", "1:26 unexpected end of input expecting ';', 'E', '\\', '_', 'e', letter, or the rest of term ", ""},
  };
  for (const RecoveredCase& c : constants) check<syntax::ConstantDecl>(c, kPackage, parseConstantDeclaration);
}

TEST(FileDeclaration, FormsAndRecovery) {
  // After "open" both a mode and "is" with a name are required: "open is n" fails at the reserved
  // word in column 20, and "open read_mode;" fails for want of "is". A mode directly after "is",
  // as in "is in \"n\"", is refused because "in" cannot begin an expression. These failures
  // recover at the ';' like the other declarations.
  const RecoveredCase cases[] = {
      {"file f : text;", ConsumedOk, "file f : text", "", ""},
      {"FILE f : text IS \"in.txt\";", ConsumedOk, "file f : text is \"in.txt\"", "", ""},
      {"file f : text open write_mode is n;", ConsumedOk, "file f : text is n", "", ""},
      {"file f, g : text; x", ConsumedOk, "file f : text", "", "x"},
      {"file f : text open k is \"n\";", ConsumedOk, "file f : text is \"n\"", "", ""},
      {"file f : text open is n; x", ConsumedOk, "absent", "1:20 unexpected reserved word \"is\" expecting \"--\", \"/*\", \"??\", \"append_mode\", \"read_mode\", \"write_mode\", '+', '-', term, or white space ", "x"},
      {"file f : text open read_mode; x", ConsumedOk, "absent", "1:29 unexpected \"; \" expecting \"is\" ", "x"},
      {"file f : text is ; x", ConsumedOk, "absent", "1:18 unexpected \"; x\" expecting \"--\", \"/*\", \"??\", '+', '-', '_', letter, term, or white space ", "x"},
      {"file f : text is in \"n\"; x", ConsumedOk, "absent", "1:18 unexpected reserved word \"in\" expecting \"--\", \"/*\", \"??\", '+', '-', term, or white space ", "x"},
      {"file f : text\nbegin", ConsumedOk, "absent", "2:1 unexpected 'b' expecting \"--\", \"/*\", \"is\", \"open\", \"range\", ''', '(', '.', ';', or white space ", "begin"},
      {"variable v : t;", EmptyError, "absent", "1:1 unexpected \"vari\" expecting \"file\" ", "variable v : t;"},
  };
  for (const RecoveredCase& c : cases) check<syntax::FileDecl>(c, kArch, parseFileDeclaration);
}

TEST(AttributeDeclaration, HeadAndBody) {
  // The head runs up to the ':' and can be given back; what follows it recovers. So "attribute a
  // of s" ends as EmptyError at column 13, which lets a specification be tried on the same text,
  // while "attribute a : ;" is recorded and skipped. A reserved word as the name also falls in the
  // head: "attribute signal : t" is handed back, whereas "subtype in is bit" above is recovered.
  const RecoveredCase cases[] = {
      {"attribute a : string;", ConsumedOk, "attribute a : string", "", ""},
      {"ATTRIBUTE w : integer range 0 to 7;", ConsumedOk, "attribute w : integer range 0 to 7", "", ""},
      {"attribute a -- c\n : /* c */ t(0 to 1);", ConsumedOk, "attribute a : t (0 to 1)", "", ""},
      // An attribute specification is left to the caller, untouched and unrecorded.
      {"attribute a of s : signal is 1;", EmptyError, "absent", "1:13 unexpected 'o' expecting \"--\", \"/*\", ':', or white space ", "attribute a of s : signal is 1;"},
      {"attribute signal : t;", EmptyError, "absent", "1:17 unexpected reserved word \"signal\" expecting \"--\", \"/*\", or white space ", "attribute signal : t;"},
      {"attributes a : t;", EmptyError, "absent", "1:10 unexpected 's' ", "attributes a : t;"},
      {"attribute a : ; x", ConsumedOk, "absent", "1:15 unexpected ';' expecting '\\', '_', or letter ", "x"},
      {"attribute a : t\nsignal s : bit;", ConsumedOk, "absent", "2:1 unexpected 's' expecting \"--\", \"/*\", \"range\", ''', '(', '.', ';', or white space ", "signal s : bit;"},
  };
  // With the architecture's stop set the skip after a missing ';' halts before "signal", so the
  // next declaration survives.
  for (const RecoveredCase& c : cases) check<syntax::AttributeDecl>(c, kArch, parseAttributeDeclaration);
}

}  // namespace
}  // namespace corvane::parser::testing
