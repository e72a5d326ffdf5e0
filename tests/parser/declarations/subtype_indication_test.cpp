/*
 * Feeds short inputs to the parsers of subtype indications, default values, alias subtypes and
 * file open information, and compares what comes out as text. A table row holds the input, the
 * expected outcome, then the printed value or, for an error outcome, the message with its line and
 * column, and last the text left unread. Rows whose input must succeed matter as much for that
 * last field, since it shows where one declaration part stops and its caller goes on. Some tests
 * also look at the hints left after a success, the tokens that could still have continued the
 * input.
 */
#include <gtest/gtest.h>

#include "parser/declarations/default_value.h"
#include "parser/declarations/file_open_information.h"
#include "parser/declarations/subtype_indication.h"
#include "parser/production_fixture.h"

namespace corvane::parser::testing {
namespace {

// The plain parser reads one type mark and an optional constraint, so in "resolved std_ulogic;"
// the first name is taken as the type and the second stays unread. The word "range" counts only as
// a whole word: "integer rangeval;" stops before "rangeval". A leading reserved word gives
// EmptyError with the whole input left, although the message points just past the word, at column
// 6 for "range".
TEST(SubtypeIndication, TypeMarksAndConstraints) {
  const Case cases[] = {
      {"std_logic;", ConsumedOk, "std_logic", ";"},
      {"ieee.std_logic_1164.std_logic;", ConsumedOk, "ieee.std_logic_1164.std_logic", ";"},
      {"std_logic_vector(7 downto 0);", ConsumedOk, "std_logic_vector (7 downto 0)", ";"},
      {"integer RANGE 0 to 7;", ConsumedOk, "integer range 0 to 7", ";"},
      {"t'base;", ConsumedOk, "t'base", ";"},
      {"resolved std_ulogic;", ConsumedOk, "resolved", "std_ulogic;"},
      {"integer rangeval;", ConsumedOk, "integer", "rangeval;"},
      {"range 0 to 1", EmptyError, "1:6 unexpected reserved word \"range\" ", "range 0 to 1"},
      {"signal", EmptyError, "1:7 unexpected reserved word \"signal\" ", "signal"},
      {"integer range ;", ConsumedError, "1:15 unexpected ';' expecting \"--\", \"/*\", \"??\", '+', '-', '\\', '_', letter, term, or white space ", ";"},
  };
  for (const Case& c : cases) check<syntax::Type>(c, parseSubtypeIndication);
}

// After "integer " the parser has succeeded, yet it keeps the tokens that could have extended the
// type mark: an attribute tick, a dot, a parenthesis or "range". A change that drops them on
// success would make this list shorter.
TEST(SubtypeIndication, HintsAfterATypeMark) {
  Input in("integer x");
  syntax::Type t;
  ASSERT_EQ(parseSubtypeIndication(in.p, t), ConsumedOk);
  EXPECT_EQ(hintsLine(in.p), "unexpected 'x' expecting \"--\", \"/*\", \"range\", ''', '(', '.', or white space ");
}

// An object's subtype after a resolution function: taken only where the declaration can go on.
TEST(ResolvableSubtypeIndication, ResolutionFunctionWhereTheDeclarationGoesOn) {
  // The same text can be read in two ways depending on end. "resolved std_ulogic bus" yields
  // std_ulogic under SignalInterface, where "bus" may follow, but yields resolved under Interface,
  // where it may not. Under Element, "bit" followed by "b : bit;" keeps bit as the type, because
  // "b" starts the next element and ":" cannot end a subtype.
  struct Row {
    SubtypeEnd end;
    Case c;
  } rows[] = {
      {SubtypeEnd::Object, {"resolved std_ulogic := '0';", ConsumedOk, "std_ulogic", ":= '0';"}},
      {SubtypeEnd::Object, {"work.p.res work.p.t;", ConsumedOk, "work.p.t", ";"}},
      {SubtypeEnd::Element, {"resolved std_ulogic_vector(0 to 3);", ConsumedOk, "std_ulogic_vector (0 to 3)", ";"}},
      {SubtypeEnd::Interface, {"resolved std_ulogic)", ConsumedOk, "std_ulogic", ")"}},
      {SubtypeEnd::SignalInterface, {"resolved std_ulogic bus", ConsumedOk, "std_ulogic", "bus"}},
      // Elsewhere the first name is the type mark, and what follows is left as it was.
      {SubtypeEnd::Interface, {"resolved std_ulogic bus", ConsumedOk, "resolved", "std_ulogic bus"}},
      {SubtypeEnd::Object, {"resolved std_ulogic)", ConsumedOk, "resolved", "std_ulogic)"}},
      {SubtypeEnd::Element, {"bit\n  b : bit;", ConsumedOk, "bit", "b : bit;"}},
      {SubtypeEnd::Element, {"bit_vector(0 to 1) b;", ConsumedOk, "bit_vector (0 to 1)", "b;"}},
      {SubtypeEnd::SignalInterface, {"bit bus", ConsumedOk, "bit", "bus"}},
  };
  // The lambda supplies r.end, as the checker calls its parser with just the parser state and the
  // result. The printed value is the type alone, so a resolution function shows up through its
  // absence from both the value and the rest.
  for (const Row& r : rows)
    check<syntax::Type>(r.c, [&](Parser& p, syntax::Type& t) { return parseResolvableSubtypeIndication(p, r.end, t); });
}

// A resolution function prints in braces before the type. With two names in a row the first is the
// function, so "res_fn t1 t2;" gives {res_fn} t1 and leaves t2. A parenthesis after the first name
// makes it a constrained type mark instead, as in "resolved(3 downto 0);". When the function
// stands in parentheses the next name must be the type, so "(resolved) res_fn t;" leaves t. A
// second constraint, as in "t(open)(7 downto 0);", is consumed but does not appear in the printed
// type.
TEST(ResolvedSubtypeIndication, Forms) {
  const Case cases[] = {
      {"std_logic;", ConsumedOk, "std_logic", ";"},
      {"std_logic_vector(7 downto 0);", ConsumedOk, "std_logic_vector (7 downto 0)", ";"},
      {"integer RANGE 0 to 7;", ConsumedOk, "integer range 0 to 7", ";"},
      {"resolved std_ulogic;", ConsumedOk, "{resolved} std_ulogic", ";"},
      {"resolved std_ulogic_vector(3 downto 0);", ConsumedOk, "{resolved} std_ulogic_vector (3 downto 0)", ";"},
      {"( -- c\n resolved ) std_ulogic_vector;", ConsumedOk, "{resolved} std_ulogic_vector", ";"},
      {"work.p.res work.p.t;", ConsumedOk, "{work.p.res} work.p.t", ";"},
      {"resolved(3 downto 0);", ConsumedOk, "resolved (3 downto 0)", ";"},
      // "open" and selected type marks in index and record element constraints
      {"bit_vector(work.pkg.index_t);", ConsumedOk, "bit_vector (work.pkg.index_t)", ";"},
      {"t(open)(7 downto 0);", ConsumedOk, "t (open)", ";"},
      {"t(0 to 3)(open);", ConsumedOk, "t (0 to 3)", ";"},
      {"r(a(open), b(7 downto 0));", ConsumedOk, "r (a((open)),b((7 downto 0)))", ";"},
      {"res_fn t1 t2;", ConsumedOk, "{res_fn} t1", "t2;"},
      {"(resolved) res_fn t;", ConsumedOk, "{resolved} res_fn", "t;"},
      {"std_logic bus;", ConsumedOk, "std_logic", "bus;"},
      {"integer = 0", ConsumedOk, "integer", "= 0"},
      {"((a)) t", ConsumedOk, "{a} t", ""},
      {"((a) t", ConsumedError, "1:6 unexpected 't' expecting \"--\", \"/*\", ')', or white space ", "t"},
      {"(a resolved) t", ConsumedError, "1:4 unexpected 'r' expecting \"--\", \"/*\", ''', ')', '.', or white space ", "resolved) t"},
      {"() t", ConsumedError, "1:2 unexpected ')' expecting '\\', '_', or letter ", ") t"},
      {"range 0 to 7", EmptyError, "1:6 unexpected reserved word \"range\" ", "range 0 to 7"},
      {";", EmptyError, "1:1 unexpected ';' expecting '(', '\\', '_', or letter ", ";"},
  };
  for (const Case& c : cases)
    check<syntax::ResolvedType>(c, [](Parser& p, syntax::ResolvedType& t) {
      // Tried lets the first of two bare names be read as the resolution function, which the rows
      // with "resolved std_ulogic" rely on.
      return parseResolvedSubtypeIndication(p, ResolutionName::Tried, t);
    });
}

// Unlike the plain parser's hints after a type mark, this list also holds a backslash, an
// underscore and a letter. They begin a second name, which would have turned "integer" into a
// resolution function.
TEST(ResolvedSubtypeIndication, PlainFormHintsANameAndAConstraint) {
  Input in("integer = 0");
  syntax::ResolvedType t;
  ASSERT_EQ(parseResolvedSubtypeIndication(in.p, ResolutionName::Tried, t), ConsumedOk);
  EXPECT_EQ(hintsLine(in.p),
            "unexpected '=' expecting \"--\", \"/*\", \"range\", ''', '(', '.', '\\', '_', letter, or white space ");
}

// The two characters of ":=" are matched as one token. ": integer" and ": = 0" therefore return
// EmptyOk with the colon still unread, so the caller can try something else. Once ":=" has been
// read an expression is required, and ":= ;" is a ConsumedError at column 4.
TEST(DefaultValue, DelimiterAndExpression) {
  const Case cases[] = {
      {":= 0;", ConsumedOk, "0", ";"},
      {":=a+1;", ConsumedOk, "a+1", ";"},
      {":= -- c\n x;", ConsumedOk, "x", ";"},
      {";", EmptyOk, "-", ";"},
      {": integer", EmptyOk, "-", ": integer"},
      {": = 0", EmptyOk, "-", ": = 0"},
      {":= ;", ConsumedError, "1:4 unexpected ';' expecting \"--\", \"/*\", \"??\", '+', '-', '_', letter, term, or white space ", ";"},
      {":=", ConsumedError, "1:3 unexpected end of input expecting \"??\", '+', '-', '_', letter, or term ", ""},
  };
  for (const Case& c : cases)
    check<const syntax::Expression*>(c, parseDefaultValue, [](const syntax::Expression* e) { return str(e); });
  // A missing default is a success that consumes nothing, but it must still leave ":=" among the
  // hints.
  Input in("= 0");
  const syntax::Expression* e = nullptr;
  ASSERT_EQ(parseDefaultValue(in.p, e), EmptyOk);
  EXPECT_EQ(firstHint(in.p), "\":=\"");
}

// Here the colon alone commits the parser. ":= x" is a ConsumedError at column 2, with the colon
// consumed and "= x" left, whereas a missing colon is EmptyOk.
TEST(AliasSubtypeIndication, ColonAndSubtype) {
  // A null pointer stands for an alias without a subtype and prints as "-".
  const auto text = [](const syntax::Type* t) { return t ? str(*t) : "-"; };
  const Case cases[] = {
      {": bit_vector(0 to 3) is x", ConsumedOk, "bit_vector (0 to 3)", "is x"},
      {"is x", EmptyOk, "-", "is x"},
      {":= x", ConsumedError, "1:2 unexpected '=' expecting '\\', '_', or letter ", "= x"},
  };
  for (const Case& c : cases) check<const syntax::Type*>(c, parseAliasSubtypeIndication, text);
}

// Renders the mode and the logical name, so "open write_mode is name_of_file;" becomes "write
// name_of_file". A null pointer, meaning that there was no open information, becomes "-".
std::string openText(const syntax::FileOptional* f) {
  if (!f) return "-";
  std::string mode = "none";
  // An empty openKind leaves "none", which covers two inputs: a bare "is" and an "open" expression
  // that is not one of the three mode names.
  if (f->openKind) {
    switch (*f->openKind) {
      case syntax::FileMode::FileModeRead: mode = "read"; break;
      case syntax::FileMode::FileModeWrite: mode = "write"; break;
      case syntax::FileMode::FileModeAppend: mode = "append"; break;
    }
  }
  return mode + " " + str(f->logicalName);
}

// Mode names match in either case and as whole words, so "read_modes" is an ordinary expression
// and prints "none". After "open" both the expression and "is" are required, so "open is f;" fails
// at the "is".
TEST(FileOpenInformation, ModesAndLogicalName) {
  const Case cases[] = {
      {"is \"data.txt\";", ConsumedOk, "none \"data.txt\"", ";"},
      {"open write_mode is name_of_file;", ConsumedOk, "write name_of_file", ";"},
      {"OPEN Read_Mode IS f;", ConsumedOk, "read f", ";"},
      {"open append_mode is f;", ConsumedOk, "append f", ";"},
      {";", EmptyOk, "-", ";"},
      {"open is f;", ConsumedError, "1:6 unexpected reserved word \"is\" expecting \"--\", \"/*\", \"??\", \"append_mode\", \"read_mode\", \"write_mode\", '+', '-', term, or white space ", "is f;"},
      // Any other expression of the open kind's type is read and not kept.
      {"open read_modes is f;", ConsumedOk, "none f", ";"},
      {"open k is f;", ConsumedOk, "none f", ";"},
      {"open kinds(1) is f;", ConsumedOk, "none f", ";"},
      {"open read_mode f;", ConsumedError, "1:16 unexpected \"f;\" expecting \"--\", \"/*\", \"is\", or white space ", "f;"},
      {"is ;", ConsumedError, "1:4 unexpected ';' expecting \"--\", \"/*\", \"??\", '+', '-', '_', letter, term, or white space ", ";"},
  };
  for (const Case& c : cases) check<const syntax::FileOptional*>(c, parseFileOpenInformation, openText);
  // The clause is optional, so an input that starts with neither word succeeds empty and reports
  // both possible openings.
  Input in(";");
  const syntax::FileOptional* f = nullptr;
  ASSERT_EQ(parseFileOpenInformation(in.p, f), EmptyOk);
  EXPECT_EQ(firstHint(in.p), "\"is\", \"open\"");
}

}  // namespace
}  // namespace corvane::parser::testing
