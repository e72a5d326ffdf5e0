#include <gtest/gtest.h>

#include "parser/declarations/default_value.h"
#include "parser/declarations/file_open_information.h"
#include "parser/declarations/subtype_indication.h"
#include "parser/production_fixture.h"

namespace corvane::parser::testing {
namespace {

TEST(SubtypeIndication, TypeMarksAndConstraints) {
  const Case cases[] = {
      {"std_logic;", COk, "std_logic", ";"},
      {"ieee.std_logic_1164.std_logic;", COk, "ieee.std_logic_1164.std_logic", ";"},
      {"std_logic_vector(7 downto 0);", COk, "std_logic_vector (7 downto 0)", ";"},
      {"integer RANGE 0 to 7;", COk, "integer range 0 to 7", ";"},
      {"t'base;", COk, "t'base", ";"},
      {"resolved std_ulogic;", COk, "resolved", "std_ulogic;"},
      {"integer rangeval;", COk, "integer", "rangeval;"},
      {"range 0 to 1", EErr, "1:6 unexpected reserved word \"range\" ", "range 0 to 1"},
      {"signal", EErr, "1:7 unexpected reserved word \"signal\" ", "signal"},
      {"integer range ;", CErr, "1:15 unexpected ';' expecting \"--\", \"/*\", \"??\", '+', '-', '\\', '_', letter, term, or white space ", ";"},
  };
  for (const Case& c : cases) check<syntax::Type>(c, parseSubtypeIndication);
}

TEST(SubtypeIndication, HintsAfterATypeMark) {
  Input in("integer x");
  syntax::Type t;
  ASSERT_EQ(parseSubtypeIndication(in.p, t), COk);
  EXPECT_EQ(hintsLine(in.p), "unexpected 'x' expecting \"--\", \"/*\", \"range\", ''', '(', '.', or white space ");
}

TEST(ResolvedSubtypeIndication, Forms) {
  const Case cases[] = {
      {"std_logic;", COk, "std_logic", ";"},
      {"std_logic_vector(7 downto 0);", COk, "std_logic_vector (7 downto 0)", ";"},
      {"integer RANGE 0 to 7;", COk, "integer range 0 to 7", ";"},
      {"resolved std_ulogic;", COk, "{resolved} std_ulogic", ";"},
      {"resolved std_ulogic_vector(3 downto 0);", COk, "{resolved} std_ulogic_vector (3 downto 0)", ";"},
      {"( -- c\n resolved ) std_ulogic_vector;", COk, "{resolved} std_ulogic_vector", ";"},
      {"work.p.res work.p.t;", COk, "{work.p.res} work.p.t", ";"},
      {"resolved(3 downto 0);", COk, "resolved (3 downto 0)", ";"},
      // "open" and selected type marks in index and record element constraints
      {"bit_vector(work.pkg.index_t);", COk, "bit_vector (work.pkg.index_t)", ";"},
      {"t(open)(7 downto 0);", COk, "t (open)", ";"},
      {"t(0 to 3)(open);", COk, "t (0 to 3)", ";"},
      {"r(a(open), b(7 downto 0));", COk, "r (a((open)),b((7 downto 0)))", ";"},
      {"res_fn t1 t2;", COk, "{res_fn} t1", "t2;"},
      {"(resolved) res_fn t;", COk, "{resolved} res_fn", "t;"},
      {"std_logic bus;", COk, "std_logic", "bus;"},
      {"integer = 0", COk, "integer", "= 0"},
      {"((a)) t", COk, "{a} t", ""},
      {"((a) t", CErr, "1:6 unexpected 't' expecting \"--\", \"/*\", ')', or white space ", "t"},
      {"(a resolved) t", CErr, "1:4 unexpected 'r' expecting \"--\", \"/*\", ''', ')', '.', or white space ", "resolved) t"},
      {"() t", CErr, "1:2 unexpected ')' expecting '\\', '_', or letter ", ") t"},
      {"range 0 to 7", EErr, "1:6 unexpected reserved word \"range\" ", "range 0 to 7"},
      {";", EErr, "1:1 unexpected ';' expecting '(', '\\', '_', or letter ", ";"},
  };
  for (const Case& c : cases) check<syntax::ResolvedType>(c, parseResolvedSubtypeIndication);
}

TEST(ResolvedSubtypeIndication, PlainFormHintsANameAndAConstraint) {
  Input in("integer = 0");
  syntax::ResolvedType t;
  ASSERT_EQ(parseResolvedSubtypeIndication(in.p, t), COk);
  EXPECT_EQ(hintsLine(in.p),
            "unexpected '=' expecting \"--\", \"/*\", \"range\", ''', '(', '.', '\\', '_', letter, or white space ");
}

TEST(DefaultValue, DelimiterAndExpression) {
  const Case cases[] = {
      {":= 0;", COk, "0", ";"},
      {":=a+1;", COk, "a+1", ";"},
      {":= -- c\n x;", COk, "x", ";"},
      {";", EOk, "-", ";"},
      {": integer", EOk, "-", ": integer"},
      {": = 0", EOk, "-", ": = 0"},
      {":= ;", CErr, "1:4 unexpected ';' expecting \"--\", \"/*\", \"??\", '+', '-', '_', letter, term, or white space ", ";"},
      {":=", CErr, "1:3 unexpected end of input expecting \"??\", '+', '-', '_', letter, or term ", ""},
  };
  for (const Case& c : cases)
    check<const syntax::Expression*>(c, parseDefaultValue, [](const syntax::Expression* e) { return str(e); });
  Input in("= 0");
  const syntax::Expression* e = nullptr;
  ASSERT_EQ(parseDefaultValue(in.p, e), EOk);
  EXPECT_EQ(firstHint(in.p), "\":=\"");
}

TEST(AliasSubtypeIndication, ColonAndSubtype) {
  const auto text = [](const syntax::Type* t) { return t ? str(*t) : "-"; };
  const Case cases[] = {
      {": bit_vector(0 to 3) is x", COk, "bit_vector (0 to 3)", "is x"},
      {"is x", EOk, "-", "is x"},
      {":= x", CErr, "1:2 unexpected '=' expecting '\\', '_', or letter ", "= x"},
  };
  for (const Case& c : cases) check<const syntax::Type*>(c, parseAliasSubtypeIndication, text);
}

std::string openText(const syntax::FileOptional* f) {
  if (!f) return "-";
  std::string mode = "none";
  if (f->openKind) {
    switch (*f->openKind) {
      case syntax::FileMode::FileModeRead: mode = "read"; break;
      case syntax::FileMode::FileModeWrite: mode = "write"; break;
      case syntax::FileMode::FileModeAppend: mode = "append"; break;
    }
  }
  return mode + " " + str(f->logicalName);
}

TEST(FileOpenInformation, ModesAndLogicalName) {
  const Case cases[] = {
      {"is \"data.txt\";", COk, "none \"data.txt\"", ";"},
      {"open write_mode is name_of_file;", COk, "write name_of_file", ";"},
      {"OPEN Read_Mode IS f;", COk, "read f", ";"},
      {"open append_mode is f;", COk, "append f", ";"},
      {";", EOk, "-", ";"},
      {"open is f;", CErr, "1:6 unexpected reserved word \"is\" expecting \"--\", \"/*\", \"??\", \"append_mode\", \"read_mode\", \"write_mode\", '+', '-', term, or white space ", "is f;"},
      // Any other expression of the open kind's type is read and not kept.
      {"open read_modes is f;", COk, "none f", ";"},
      {"open k is f;", COk, "none f", ";"},
      {"open kinds(1) is f;", COk, "none f", ";"},
      {"open read_mode f;", CErr, "1:16 unexpected \"f;\" expecting \"--\", \"/*\", \"is\", or white space ", "f;"},
      {"is ;", CErr, "1:4 unexpected ';' expecting \"--\", \"/*\", \"??\", '+', '-', '_', letter, term, or white space ", ";"},
  };
  for (const Case& c : cases) check<const syntax::FileOptional*>(c, parseFileOpenInformation, openText);
  Input in(";");
  const syntax::FileOptional* f = nullptr;
  ASSERT_EQ(parseFileOpenInformation(in.p, f), EOk);
  EXPECT_EQ(firstHint(in.p), "\"is\", \"open\"");
}

}  // namespace
}  // namespace corvane::parser::testing
