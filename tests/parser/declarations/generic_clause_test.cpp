#include <gtest/gtest.h>

#include "declaration_text.h"
#include "parser/declarations/generic_clause.h"
#include "parser/declarations/interface_generic.h"
#include "parser/declarations/package_instantiation.h"
#include "parser/lexical/lexical_test_support.h"
#include "parser/parse_fixture.h"

namespace corvane::parser {
namespace {

using namespace testing;

constexpr const char* kAfterSpace = "\"--\", \"/*\", ";

struct Case {
  std::string input;
  Res result;
  std::string valueOrError;
  std::string rest;
};

TEST(PackageInstantiation, HeadBacktracksAndTheRestCommits) {
  const Case cases[] = {
      {"package p is new work.gen_pkg generic map (WIDTH => 8);", COk,
       "package p is new work.gen_pkg generic map (WIDTH => 8)", ";"},
      {"package p is new work.gen_pkg;", COk, "package p is new work.gen_pkg", ";"},
      {"PACKAGE P IS NEW Work.Gen_Pkg;", COk, "package P is new Work.Gen_Pkg", ";"},
      {"package p is new work . gen_pkg;", COk, "package p is new work.gen_pkg", ";"},
      // The box gives no association list.
      {"package q is new work.gen_pkg generic map (<>);", COk, "package q is new work.gen_pkg", ";"},
      {"package p is new gen_pkg generic map (WIDTH => 8);", CErr,
       std::string("1:26 unexpected 'g' expecting ") + kAfterSpace + "'.', or white space ", ""},
      {"package p is new work.gen_pkg generic (WIDTH => 8);", CErr,
       std::string("1:39 unexpected '(' expecting ") + kAfterSpace + "\"map\", or white space ", ""},
      {"package p is constant c : integer := 1; end package p;", EErr,
       std::string("1:14 unexpected \"con\" expecting ") + kAfterSpace + "\"new\", or white space ", ""},
      {"package body p is", EErr,
       std::string("1:13 unexpected reserved word \"body\" expecting ") + kAfterSpace + "or white space ", ""},
      {"package p is", EErr, "1:13 unexpected end of input expecting \"new\" ", ""},
  };
  for (const Case& c : cases) {
    Input in(c.input);
    syntax::PackageInstantiation instance;
    EXPECT_EQ(parsePackageInstantiation(in.p, instance), c.result) << c.input;
    if (isOk(c.result)) {
      EXPECT_EQ(str(instance), c.valueOrError) << c.input;
      EXPECT_EQ(in.rest(), c.rest) << c.input;
    } else {
      EXPECT_EQ(errorAt(in.p), c.valueOrError) << c.input;
      if (c.result == EErr) EXPECT_EQ(in.p.s.off, 0u) << c.input;
    }
  }
}

TEST(InterfaceGeneric, PackagesAndConstants) {
  const Case cases[] = {
      {"N : integer := 8)", COk, "N : integer := 8", ")"},
      {"constant WIDTH, DEPTH : natural)", COk, "WIDTH, DEPTH : natural", ")"},
      {"CONSTANT n : positive := 4)", COk, "n : positive := 4", ")"},
      {"constantValue : integer)", COk, "constantValue : integer", ")"},
      {"x : in std_logic := '0')", COk, "x : std_logic := '0'", ")"},
      {"x : inout integer)", COk, "x : integer", ")"},
      {"x : buffer integer)", COk, "x : integer", ")"},
      {"x : std_logic_vector(7 downto 0) := (others => '0'))", COk,
       "x : std_logic_vector(7 downto 0) := (others => '0')", ")"},
      {"package p is new work.gen_pkg generic map (<>))", COk, "package p is new work.gen_pkg", ")"},
      {"package p is new work.gen_pkg)", COk, "package p is new work.gen_pkg", ")"},
      {"package p is new gen_pkg)", CErr, "1:25 unexpected ')' expecting '.' ", ""},
      {"package p is wrong)", EErr, std::string("1:14 unexpected \"wro\" expecting ") + kAfterSpace + "\"new\", or white space ", ""},
      {"type T)", EErr, "1:5 unexpected reserved word \"type\" expecting \"constant\" ", ""},
      {"3 : integer)", EErr, "1:1 unexpected \"3 : int\" expecting \"constant\", \"package\", '\\', '_', or letter ", ""},
      {"constant : integer)", CErr,
       std::string("1:10 unexpected ':' expecting ") + kAfterSpace + "'\\', '_', letter, or white space ", ""},
      {"a, : integer)", CErr,
       std::string("1:4 unexpected ':' expecting ") + kAfterSpace + "'\\', '_', letter, or white space ", ""},
      {"x integer)", CErr, std::string("1:3 unexpected 'i' expecting ") + kAfterSpace + "',', ':', or white space ", ""},
      {"x : := 3)", CErr, "?", ""},
      {"x : natural :=)", CErr, "?", ""},
  };
  for (const Case& c : cases) {
    Input in(c.input);
    syntax::Generic generic;
    EXPECT_EQ(parseInterfaceGeneric(in.p, generic), c.result) << c.input;
    if (isOk(c.result)) {
      EXPECT_EQ(str(generic), c.valueOrError) << c.input;
      EXPECT_EQ(in.rest(), c.rest) << c.input;
    } else {
      EXPECT_EQ(errorAt(in.p), c.valueOrError) << c.input;
    }
  }
}

TEST(GenericClause, ListsSpansAndErrors) {
  const Case cases[] = {
      {"generic ( ) ;", COk, "()", ""},
      {"generic (N : integer := 8; M : natural);", COk, "(N : integer := 8; M : natural)", ""},
      {"GENERIC (n : Integer);", COk, "(n : Integer)", ""},
      {"generic (package p is new work.g generic map (<>); n : natural);", COk,
       "(package p is new work.g; n : natural)", ""},
      {"generics (n : integer);", EOk, "-", "generics (n : integer);"},
      {"port (a : bit);", EOk, "-", "port (a : bit);"},
      {"generic (n : integer;);", CErr,
       "1:22 unexpected \");\" expecting \"constant\", \"package\", '\\', '_', or letter ", ""},
      {"generic (n : integer) port", CErr, std::string("1:23 unexpected 'p' expecting ") + kAfterSpace + "';', or white space ", ""},
      {"generic n : integer;", CErr, std::string("1:9 unexpected 'n' expecting ") + kAfterSpace + "'(', or white space ", ""},
      {"generic map (n => 1);", CErr, std::string("1:9 unexpected 'm' expecting ") + kAfterSpace + "'(', or white space ", ""},
      {"generic (end : integer);", CErr, "1:10 unexpected 'e' expecting ')' ", ""},
      {"generic (n : integer x);", CErr, "?", ""},
  };
  for (const Case& c : cases) {
    Input in(c.input);
    syntax::Opt<syntax::List<syntax::Info<syntax::Generic>>> generics;
    EXPECT_EQ(parseGenericClause(in.p, generics), c.result) << c.input;
    if (isOk(c.result)) {
      EXPECT_EQ(str(generics), c.valueOrError) << c.input;
      EXPECT_EQ(in.rest(), c.rest) << c.input;
    } else {
      EXPECT_EQ(errorAt(in.p), c.valueOrError) << c.input;
    }
  }

  Input spans("generic ( N : integer := 8 ; M : natural );");
  syntax::Opt<syntax::List<syntax::Info<syntax::Generic>>> generics;
  ASSERT_EQ(parseGenericClause(spans.p, generics), COk);
  ASSERT_EQ(generics->size(), 2u);
  EXPECT_EQ(span((*generics)[0]), "1:11-1:28");
  EXPECT_EQ(span((*generics)[1]), "1:30-1:42");

  Input absent("end");
  ASSERT_EQ(parseGenericClause(absent.p, generics), EOk);
  EXPECT_EQ(hintsLine(absent.p), "unexpected 'e' expecting \"generic\" ");
}

}  // namespace
}  // namespace corvane::parser
