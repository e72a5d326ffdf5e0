/*
 * Parses complete type declarations and compares the tree, printed back as text, with the expected
 * form. The rows go through the local check, which runs parseTypeDeclaration and prints a kept
 * declaration with definition, which in turn uses scalar for array indexes and literal for
 * enumerations. A row lists the input, the outcome, the printed declaration or "absent", the
 * recorded error and the unread rest. Outcome and error are separate because the parser recovers:
 * a broken declaration can be recorded, skipped and still return ConsumedOk. The rest then shows
 * where the skip ended.
 */
#include <gtest/gtest.h>

#include <variant>

#include "parser/declarations/type_declaration.h"
#include "parser/production_fixture.h"

namespace corvane::parser::testing {
namespace {

// Character literals are stored as char32_t and identifiers as text, so 'x' prints with quotes and
// idle without. The cast to char keeps one byte, which is enough for the ASCII characters in these
// rows.
std::string literal(const syntax::EnumerationLiteral& l) {
  if (const auto* c = std::get_if<char32_t>(&l)) return "'" + std::string(1, static_cast<char>(*c)) + "'";
  return std::string(std::get<std::string_view>(l));
}

// A ScalarType carries a discrete range alone, such as "0 to 7". A ScalarSubtype has a type mark
// and an optional range, and an empty one prints as "<>". Since that branch writes the word
// "range" in either case, an index given as plain "natural" has to arrive as a ScalarType to print
// as expected.
std::string scalar(const syntax::Scalar& s) {
  if (const auto* t = std::get_if<syntax::ScalarType>(&s)) return str(t->discreteRange);
  const auto& sub = std::get<syntax::ScalarSubtype>(s);
  return std::string(sub.typeMark) + " range " + (sub.range ? str(*sub.range) : "<>");
}

// Tries the alternatives of the variant in turn and prints the one that is held. In the
// enumeration and array branches an empty out marks the first item, which gets the opening
// parenthesis, while later ones get a comma. A new alternative needs its own branch here,
// otherwise it ends up in the last one.
std::string definition(const syntax::TypeDefinition& d) {
  std::string out;
  if (const auto* r = std::get_if<syntax::RangePrimType>(&d)) {
    out = "range " + str(r->rangeDefinition.range);
    // The units pointer is null for a plain range type, and the text then ends after the range.
    if (const syntax::UnitsDecl* u = r->rangeDefinition.units) {
      out += " units " + std::string(u->primaryUnit) + ";";
      // Only the two unit names are printed. "ps = 1000 fs" and "ps = fs" both come out as "ps =
      // fs;", so these rows do not check the multiplier.
      for (const syntax::UnitDecl& s : u->secondaryUnits)
        out += " " + std::string(s.secondaryUnit) + " = " + std::string(s.baseUnit) + ";";
      out += " end units";
    }
  } else if (const auto* e = std::get_if<syntax::Enum>(&d)) {
    // With no literals this would yield a lone ")", but the parser rejects "()", so at least one
    // literal is present for a kept type.
    for (const auto& l : e->literals) out += (out.empty() ? "(" : ", ") + literal(l);
    out += ")";
  } else if (const auto* a = std::get_if<syntax::Array>(&d)) {
    for (const auto& s : a->arrayType.indexSubtypes) out += (out.empty() ? "array (" : ", ") + scalar(s);
    out += ") of " + str(a->arrayType.elementSubtype);
  } else if (const auto* r = std::get_if<syntax::Record>(&d)) {
    out = "record";
    // Names declared together stay one element: "x, y : integer;" is a single entry with two
    // names. A record without elements prints as "record end record".
    for (const auto& e : r->recordType.elements) out += " " + join(e.elementNames, ", ") + " : " + str(e.elementSubtype) + ";";
    out += " end record";
  } else if (const auto* f = std::get_if<syntax::File>(&d)) {
    out = "file of " + str(f->fileType.subtype);
  } else if (const auto* a = std::get_if<syntax::Access>(&d)) {
    // The designated type is a single name, and for "access work.p.t" it is the last part, printed
    // as "access t".
    out = "access " + std::string(a->designatedType);
  } else {
    // What remains is a definition that is just a subtype, such as "integer". std::get throws if
    // the variant holds anything else, so an unhandled alternative fails the test instead of
    // printing wrong text.
    out = str(std::get<syntax::TypeIdentifier>(d).subtype);
  }
  return out;
}

// "type name is definition", the stop set that of a package.
void check(const RecoveredCase& c) {
  // The first lambda parses and the second prints a declaration that was kept. The optional result
  // stays empty when the declaration had to be dropped, which the rows write as "absent".
  checkRecovering<syntax::TypeDecl>(
      c, [](Parser& p, syntax::Opt<syntax::TypeDecl>& out) {
        return parseTypeDeclaration(p, KeywordStopSet::PackageDeclItemStart, out);
      },
      [](const syntax::TypeDecl& d) {
        // A declaration without a definition is an incomplete type, so "type cell;" prints as
        // "type cell" with no "is".
        return "type " + std::string(d.typeName) + (d.typeDefinition ? " is " + definition(*d.typeDefinition) : "");
      });
}

// The words that open a definition must be whole words: rangex, files and file_t are names of
// other types. For the same reason "types t;" is an EmptyError with nothing consumed. After an
// error the skip goes past the next ";" or stops in front of a word of the stop set. So "type t is
// ; x" leaves "x", while a missing ";" before "constant" leaves the constant declaration whole for
// the caller. With no input left to skip to, as in "type t is range 0 to", the result is
// ConsumedError.
TEST(TypeDeclaration, IncompleteAndNamedDefinitions) {
  const RecoveredCase cases[] = {
      {"type cell; x", ConsumedOk, "type cell", "", "x"},
      {"TYPE t IS integer;", ConsumedOk, "type t is integer", "", ""},
      {"type t is rangex;", ConsumedOk, "type t is rangex", "", ""},
      {"type t is files;", ConsumedOk, "type t is files", "", ""},
      {"type t is file_t;", ConsumedOk, "type t is file_t", "", ""},
      {"type t is std_logic_vector(3 downto 0);", ConsumedOk, "type t is std_logic_vector (3 downto 0)", "", ""},
      {"types t;", EmptyError, "absent", "1:5 unexpected 's' ", "types t;"},
      {"type t is ; x", ConsumedOk, "absent", "1:11 unexpected \"; x\" expecting \"--\", \"/*\", \"access\", \"array\", \"file\", \"protected\", \"range\", \"record\", '(', '\\', '_', letter, or white space ", "x"},
      {"type t is end; x", ConsumedOk, "absent", "1:11 unexpected reserved word \"end\" expecting \"--\", \"/*\", or white space ", "end; x"},
      {"type t\nconstant c : t;", ConsumedOk, "absent", "2:1 unexpected 'c' expecting \"--\", \"/*\", \"is\", ';', or white space ", "constant c : t;"},
      {"type t is range 0 to 7\nconstant c : t;", ConsumedOk, "absent", "2:1 unexpected 'c' expecting \"units\", ';', or the rest of term ", "constant c : t;"},
      {"type t is range 0 to ; type u is range 0 to 1;", ConsumedOk, "absent", "1:22 unexpected \"; ty\" expecting \"--\", \"/*\", '+', '-', '_', letter, term, or white space ", "type u is range 0 to 1;"},
      {"type t is range 0 to", ConsumedError, "absent", "1:21 unexpected end of input expecting '+', '-', '_', letter, or term ", ""},
  };
  // This overload takes RecoveredCase rows, which have a field for the recorded error in addition
  // to the printed value.
  for (const RecoveredCase& c : cases) check(c);
}

// The package stop set holds "end": a skip that starts inside a units block or a record stops at
// its "end", since skipping does not respect nesting.
TEST(TypeDeclaration, RangeAndPhysicalTypes) {
  // The primary unit is required and the multiplier of a secondary unit is not, so "ps = fs" is
  // accepted. A multiplier may be a based literal such as 16#FF#, but 1.5 fails at its point. Unit
  // names are not looked up: "os = 1 xyz" parses. One name may follow "end units" and is not
  // printed, and a second one is an error. After "ps = 1.5 fs;" the block is given up and the skip
  // ends past that ";", so the caller is left with "end units; x".
  const RecoveredCase cases[] = {
      {"type t is range 0 to 255;", ConsumedOk, "type t is range 0 to 255", "", ""},
      {"type t is range 1.0 downto -1.0;", ConsumedOk, "type t is range 1.0 downto -1.0", "", ""},
      {"type t is range 0 to 1000 units fs; end units;", ConsumedOk, "type t is range 0 to 1000 units fs; end units", "", ""},
      {"type time is range 0 to 1e9 units fs; ps = 1000 fs; ns = 1000 ps; end units;", ConsumedOk,
       "type time is range 0 to 1e9 units fs; ps = fs; ns = ps; end units", "", ""},
      {"type t is range 0 to 9 UNITS fs; End Units;", ConsumedOk, "type t is range 0 to 9 units fs; end units", "", ""},
      {"type t is range 0 to 9 units fs; ps = fs; ns = 1000ps; os = 1 xyz; end units;", ConsumedOk,
       "type t is range 0 to 9 units fs; ps = fs; ns = ps; os = xyz; end units", "", ""},
      {"type t is range 0 to 9 units fs; ps = 1.5 fs; end units; x", ConsumedOk, "absent", "1:40 unexpected '.' expecting 'E', '\\', '_', 'e', letter, or numeric character ", "end units; x"},
      {"type t is range 0 to 9 units fs; ps = 16#FF# fs; end units; x", ConsumedOk, "type t is range 0 to 9 units fs; ps = fs; end units", "", "x"},
      {"type t is range 0 to 9 units fs; end units t; x", ConsumedOk, "type t is range 0 to 9 units fs; end units", "", "x"},
      {"type t is range 0 to 9 units fs; end units t u; x", ConsumedOk, "absent", "1:46 unexpected 'u' expecting \"--\", \"/*\", ';', or white space ", "x"},
      {"type t is range 0 to 9 units fs; end; x", ConsumedOk, "absent", "1:37 unexpected \"; x\" expecting \"units\" ", "x"},
      {"type t is range 0 to 9 units ; x", ConsumedOk, "absent", "1:30 unexpected ';' expecting \"--\", \"/*\", '\\', '_', letter, or white space ", "x"},
      {"type t is range 0 to 9 units fs; ps 1000 fs; end units; x", ConsumedOk, "absent", "1:37 unexpected '1' expecting \"--\", \"/*\", '=', or white space ", "end units; x"},
      {"type t is range 0 to 9 units fs; ps = 1 fs; 3; x", ConsumedOk, "absent", "1:45 unexpected \"3; \" expecting \"--\", \"/*\", \"end\", '\\', '_', letter, or white space ", "x"},
      {"type t is range x; y", ConsumedOk, "absent", "1:18 unexpected \"; y\" expecting \"downto\", \"to\", ''', '_', letter, or the rest of term ", "y"},
  };
  for (const RecoveredCase& c : cases) check(c);
}

// Enumerations need at least one literal and allow no trailing comma. A character literal holds
// exactly one character, so 'ab' fails at the "b", where the closing quote should be. A broken
// constraint after an access type is reported at its opening parenthesis: "access node (1 to );"
// fails at column 23 and not at the missing bound.
TEST(TypeDeclaration, EnumerationFileAndAccessTypes) {
  const RecoveredCase cases[] = {
      {"type s is (idle, busy, 'x');", ConsumedOk, "type s is (idle, busy, 'x')", "", ""},
      {"type b is ( '0' , /* c */ '1' );", ConsumedOk, "type b is ('0', '1')", "", ""},
      {"type s is (one);", ConsumedOk, "type s is (one)", "", ""},
      {"type f is FILE OF integer;", ConsumedOk, "type f is file of integer", "", ""},
      // The file's values are of a type mark without constraint.
      {"type f is file of bit_vector(0 to 7); x", ConsumedOk, "absent", "1:29 unexpected '(' expecting ''', '.', or ';' ", "x"},
      {"type p is access node;", ConsumedOk, "type p is access node", "", ""},
      {"type s is (); x", ConsumedOk, "absent", "1:12 unexpected ')' expecting ''', '\\', '_', or letter ", "x"},
      {"type s is (a,); x", ConsumedOk, "absent", "1:14 unexpected ')' expecting ''', '\\', '_', or letter ", "x"},
      {"type s is (a b); x", ConsumedOk, "absent", "1:14 unexpected 'b' expecting \"--\", \"/*\", ')', ',', or white space ", "x"},
      {"type s is ('ab'); x", ConsumedOk, "absent", "1:14 unexpected 'b' expecting ''' ", "x"},
      {"type f is file integer; x", ConsumedOk, "absent", "1:16 unexpected \"in\" expecting \"--\", \"/*\", \"of\", or white space ", "x"},
      {"type f is file of ; x", ConsumedOk, "absent", "1:19 unexpected ';' expecting \"--\", \"/*\", '\\', '_', letter, or white space ", "x"},
      // The designated subtype's constraint is read and not kept.
      {"type p is access node range 0 to 1;", ConsumedOk, "type p is access node", "", ""},
      {"type p is access string(1 to integer'high);", ConsumedOk, "type p is access string", "", ""},
      {"type p is access node (1 to ); x", ConsumedOk, "absent", "1:23 unexpected '(' expecting \"--\", \"/*\", '.', ';', or white space ", "x"},
      {"type p is access work.p.t; x", ConsumedOk, "type p is access t", "", "x"},
      {"type p is access work.; x", ConsumedOk, "absent", "1:23 unexpected ';' expecting '\\', '_', or letter ", "x"},
      {"type p is access range; x", ConsumedOk, "absent", "1:18 unexpected reserved word \"range\" expecting \"--\", \"/*\", or white space ", "x"},
  };
  for (const RecoveredCase& c : cases) check(c);
}

// The "<>" is one token, so "< >" is refused, while "RANGE<>" needs no space. A discrete range
// cannot follow an unconstrained index: "(natural range <>, 0 to 3)" fails at the 0 in column 36.
// After "natural range", t'range is a complete range, but t'high is a single bound and still needs
// "to" or "downto". Names keep the case they were written in, as "Natural" and "Bit" show.
TEST(TypeDeclaration, ArrayTypes) {
  const RecoveredCase cases[] = {
      {"type a is array (natural range <>) of bit;", ConsumedOk, "type a is array (natural range <>) of bit", "", ""},
      {"type a is array (0 to 7) of bit;", ConsumedOk, "type a is array (0 to 7) of bit", "", ""},
      {"type a is array (integer range 0 to 7) of bit;", ConsumedOk, "type a is array (integer range 0 to 7) of bit", "", ""},
      {"type a is array (natural range <>, t range <>) of bit;", ConsumedOk,
       "type a is array (natural range <>, t range <>) of bit", "", ""},
      {"type a is array (0 to 3, t) of bit;", ConsumedOk, "type a is array (0 to 3, t) of bit", "", ""},
      {"type a is array (natural range <>, 0 to 3) of bit; x", ConsumedOk, "absent", "1:36 unexpected '0' ", "x"},
      {"type a is array (natural) of bit;", ConsumedOk, "type a is array (natural) of bit", "", ""},
      {"type a is array (work.p.t range <>) of bit; x", ConsumedOk, "type a is array (work.p.t range <>) of bit", "", "x"},
      {"TYPE a IS ARRAY (Natural RANGE<>) OF Bit;", ConsumedOk, "type a is array (Natural range <>) of Bit", "", ""},
      {"type a is array (0 to 3) of std_logic_vector(7 downto 0);", ConsumedOk,
       "type a is array (0 to 3) of std_logic_vector (7 downto 0)", "", ""},
      {"type a is array (natural range < >) of bit; x", ConsumedOk, "absent", "1:32 unexpected \"< >)\" expecting \"--\", \"/*\", \"<>\", \"??\", '+', '-', '_', letter, term, or white space ", "x"},
      // A range attribute as the index subtype's range.
      {"type a is array (natural range t'range) of bit; x", ConsumedOk, "type a is array (natural range t'range) of bit", "", "x"},
      {"type a is array (natural range t'high) of bit; x", ConsumedOk, "absent", "1:38 unexpected \") of b\" expecting \"downto\", \"to\", ''', '(', '.', '_', letter, or the rest of term ", "x"},
      {"type a is array (natural range ) of bit; x", ConsumedOk, "absent", "1:32 unexpected \") of\" expecting \"--\", \"/*\", \"<>\", \"??\", '+', '-', '_', letter, term, or white space ", "x"},
      {"type a is array () of bit; x", ConsumedOk, "absent", "1:18 unexpected \") of\" expecting \"??\", \"open\", '+', '-', '\\', '_', letter, or term ", "x"},
      {"type a is array (natural range <>,) of bit; x", ConsumedOk, "absent", "1:35 unexpected \") of\" expecting \"??\", \"open\", '+', '-', '\\', '_', letter, or term ", "x"},
      {"type a is array (natural range <> of bit; x", ConsumedOk, "absent", "1:35 unexpected 'o' expecting \"--\", \"/*\", ')', ',', or white space ", "x"},
      {"type a is array (natural range <>) bit; x", ConsumedOk, "absent", "1:36 unexpected \"bi\" expecting \"--\", \"/*\", \"of\", or white space ", "x"},
      {"type a is array natural range <>) of bit; x", ConsumedOk, "absent", "1:17 unexpected 'n' expecting \"--\", \"/*\", '(', or white space ", "x"},
      {"type a is arrays;", ConsumedOk, "type a is arrays", "", ""},
  };
  for (const RecoveredCase& c : cases) check(c);
}

// Errors are handled at two levels. A broken element is recorded and dropped while the record
// survives, so "a, : t;" as the sole element gives a kept record that prints empty. A record
// written without elements is an error of the whole definition and is absent. In "a : t end
// record;" the element's skip stops in front of "end", so the record still finds its own closing
// words and the rest is "x". A reserved word in place of an element name, such as "signal", also
// drops the whole declaration.
TEST(TypeDeclaration, RecordTypes) {
  const RecoveredCase cases[] = {
      {"type r is record end record; x", ConsumedOk, "absent", "1:18 unexpected reserved word \"end\" expecting \"--\", \"/*\", or white space ", "x"},
      {"type r is record x, y : integer; z : bit; end record r;", ConsumedOk,
       "type r is record x, y : integer; z : bit; end record", "", ""},
      {"TYPE r IS RECORD a : t; END -- c\n RECORD;", ConsumedOk, "type r is record a : t; end record", "", ""},
      // A broken element is recorded and skipped to its ";" or to "end"; the record reads on.
      {"type r is record a : t end record; x", ConsumedOk, "type r is record end record", "1:24 unexpected 'e' expecting \"--\", \"/*\", \"range\", ''', '(', '.', ';', or white space ", "x"},
      {"type r is record a : t; end; x", ConsumedOk, "absent", "1:28 unexpected \"; x\" expecting \"record\" ", "x"},
      {"type r is record a, : t; end record; x", ConsumedOk, "type r is record end record", "1:21 unexpected ':' expecting \"--\", \"/*\", '\\', '_', letter, or white space ", "x"},
      {"type r is record signal s : t; end record; x", ConsumedOk, "absent", "1:18 unexpected reserved word \"signal\" expecting \"--\", \"/*\", or white space ", "end record; x"},
      {"type r is record a : t; ; end record; x", ConsumedOk, "type r is record a : t; end record", "1:25 unexpected \"; e\" expecting \"--\", \"/*\", \"end\", '\\', '_', letter, or white space ", "x"},
      // A misspelt "end" reads as an element: the skip passes it, and the next one runs into the end of the input.
      {"type r is record a : t; endrecord; x", ConsumedError, "absent", "1:37 unexpected end of input expecting ',' or ':' ", ""},
      {"type r is records;", ConsumedOk, "type r is records", "", ""},
      // A definition without the "is" before it is read as if it stood there.
      {"type r record a : t; end record; x", ConsumedOk, "type r is record a : t; end record",
       "1:8 unexpected 'r' expecting \"--\", \"/*\", \"is\", ';', or white space ", "x"},
      {"type r (a, b); x", ConsumedOk, "type r is (a, b)", "1:8 unexpected '(' expecting \"--\", \"/*\", \"is\", ';', or white space ", "x"},
      // A broken name costs the definition nothing; the type is not kept.
      {"type  is record a : t; end record; x", ConsumedOk, "absent", "1:7 unexpected reserved word \"is\" ", "x"},
  };
  for (const RecoveredCase& c : cases) check(c);
}

}  // namespace
}  // namespace corvane::parser::testing
