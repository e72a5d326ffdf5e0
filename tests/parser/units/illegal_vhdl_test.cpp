// Illegal VHDL, each fixture a small file that GHDL refuses ('ghdl -s', --std=08 and --std=93;
// each case names GHDL's message), but one: GHDL takes any expression for a choice and refuses
// only one that is not static, while the grammar of both versions has a simple expression there.
// Each is a syntax error where it stands: the file's first error lies at the place given.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "parser/design_file.h"
#include "parser/kernel/render.h"

namespace corvane::parser {
namespace {

// The statement on line 9, from column 5.
std::string inProcess(std::string_view statement) {
  return "entity e is end;\narchitecture a of e is\n  signal s, t : bit;\nbegin\n  process\n"
         "    variable i, j : integer;\n    variable b, c, d : bit;\n  begin\n    " +
         std::string(statement) + "\n    wait;\n  end process;\nend;\n";
}

// The concurrent statement on line 6, from column 3.
std::string inArchitecture(std::string_view statement) {
  return "entity e is end;\narchitecture a of e is\n  signal s, t : bit;\n  function f return integer;\nbegin\n  " +
         std::string(statement) + "\nend;\n";
}

// The declaration on line 2, from column 3.
std::string inPackage(std::string_view declaration) {
  return "package p is\n  " + std::string(declaration) + "\nend;\n";
}

struct Refused {
  const char* ghdl;  // what GHDL says
  std::string text;
  uint32_t line, col;
};

// "line:col message" of the error that comes first in the text, or "" for a clean file.
std::string firstError(const std::string& text) {
  const auto result = runDesignFileParser("refused.vhd", text);
  std::vector<ParseError> errors(result->recovered.begin(), result->recovered.end());
  if (result->mainError) errors.push_back(*result->mainError);
  if (errors.empty()) return "";
  const ParseError& first = *std::min_element(errors.begin(), errors.end(), [](const auto& a, const auto& b) {
    return a.line != b.line ? a.line < b.line : a.col < b.col;
  });
  return std::to_string(first.line) + ":" + std::to_string(first.col) + " " + parseErrorLine(first);
}

void expectRefusedWhereTheyStand(const std::vector<Refused>& cases) {
  for (const Refused& c : cases) {
    const std::string error = firstError(c.text);
    const std::string at = std::to_string(c.line) + ":" + std::to_string(c.col) + " ";
    EXPECT_EQ(error.substr(0, at.size()), at) << c.ghdl << "\n" << c.text << error;
  }
}

TEST(IllegalVhdl, OperatorsOutOfPlace) {
  expectRefusedWhereTheyStand({
      {"'-'/'+' can only appear before the first term", inProcess("i := 2 * -3;"), 9, 14},
      {"'-'/'+' can only appear before the first term", inProcess("i := i / -j;"), 9, 14},
      {"'-'/'+' can only appear before the first term", inProcess("i := i mod -j;"), 9, 16},
      {"'-'/'+' can only appear before the first term", inProcess("i := i + -j;"), 9, 14},
      {"'-' and '+' are not allowed in primary", inProcess("i := i ** -j;"), 9, 15},
      {"'??' cannot be followed by a binary expression", inProcess("if ?? b and c then end if;"), 9, 13},
      {"'??' cannot be followed by a binary expression", inProcess("if ?? b = c then end if;"), 9, 13},
      {"'??' must be the first operator of an expression", inProcess("if b and ?? c then end if;"), 9, 14},
      {"sequence of 'nor' or 'nand' not allowed", inProcess("b := b nor c nor d;"), 9, 18},
      {"sequence of 'nor' or 'nand' not allowed", inProcess("b := b nand c nand d;"), 9, 19},
      {"only one type of logical operators may be used", inProcess("b := b and c or d;"), 9, 18},
      {"(accepted: a choice is a simple expression)", inProcess("i := f((i = 3 and j => 5));"), 9, 25},
  });
}

TEST(IllegalVhdl, EmptyConstructs) {
  expectRefusedWhereTheyStand({
      {"empty association list is not allowed", inProcess("i := f();"), 9, 12},
      {"empty association list is not allowed", inProcess("p();"), 9, 7},
      {"empty association list is not allowed", inArchitecture("u: entity work.e port map ();"), 6, 30},
      {"missing alternative in case statement", inProcess("case i is end case;"), 9, 15},
      {"name expected here, found ')'", inArchitecture("process ( ) begin end process;"), 6, 13},
      {"empty interface list not allowed", inPackage("component c is generic ( ); end component;"), 2, 28},
      {"empty interface list not allowed", inPackage("procedure q ();"), 2, 16},
      {"empty records are not allowed", inPackage("type r is record end record;"), 2, 20},
      {"design file is empty", "", 1, 1},
      {"design file is empty", "-- nothing\n", 2, 1},
  });
}

// An empty list is refused where it stands and read as if it were there: the statements around
// it keep their trees, so the processes and the instance keep their tags.
TEST(IllegalVhdl, AnEmptyListCostsNothingAroundIt) {
  struct Case {
    std::string head, condition, statement, instance;
    uint32_t line, col;
  } cases[] = {
      {"(s)", "f() = '1'", "t <= s;", "u: entity work.e;", 8, 10},
      {"()", "s = '1'", "t <= s;", "u: entity work.e;", 6, 19},
      {"(s)", "s = '1'", "t <= s;", "u: entity work.e port map ();", 12, 30},
  };
  for (const Case& c : cases) {
    const std::string text = "entity e is end;\narchitecture a of e is\n  signal s, t : bit;\n  function f return bit;\nbegin\n"
                             "  first: process " + c.head + "\n  begin\n    if " + c.condition + " then\n      " +
                             c.statement + "\n    end if;\n  end process;\n  " + c.instance +
                             "\n  second: process begin wait; end process;\nend;\n";
    const auto result = runDesignFileParser("empty.vhd", text);
    ASSERT_EQ(result->designFile.size(), 2u) << text;
    const auto* arch = std::get_if<syntax::ArchTop>(&result->designFile[1].value.designUnit.value);
    ASSERT_NE(arch, nullptr) << text;
    EXPECT_EQ(arch->architecture.archStatements.value.size(), 3u) << text;
    ASSERT_EQ(result->recovered.size(), 1u) << text;
    const ParseError& error = result->recovered[0];
    EXPECT_EQ(std::to_string(error.line) + ":" + std::to_string(error.col) + " " + parseErrorLine(error).substr(0, 14),
              std::to_string(c.line) + ":" + std::to_string(c.col) + " unexpected ')'")
        << text;
  }
}

TEST(IllegalVhdl, NumbersAndBitStrings) {
  expectRefusedWhereTheyStand({
      {"underscore must be followed by a digit", inProcess("i := 567_;"), 9, 13},
      {"double underscore in number", inProcess("i := 5__6;"), 9, 11},
      {"space is required between number and unit name", inProcess("i := 10ns;"), 9, 12},
      {"space is required between number and unit name", inProcess("i := 16#54321#A;"), 9, 19},
      {"double underscore not allowed in a bit string", inProcess("b := b\"0101__0101\"(0);"), 9, 17},
  });
}

TEST(IllegalVhdl, DeclarationsOfTheWrongForm) {
  expectRefusedWhereTheyStand({
      {"cannot mix constrained and unconstrained index", inPackage("type m is array (natural range <>, 1 to 2) of bit;"),
       2, 38},
      {"cannot mix constrained and unconstrained index", inPackage("type m is array (1 to 2, natural range <>) of bit;"),
       2, 28},
      {"mode must be 'in' for a constant", inPackage("function f (constant x : out integer) return integer;"), 2, 28},
      {"mode must be 'in' for a constant", inPackage("procedure q (constant x : inout integer);"), 2, 29},
      {"mode must be 'in' for a constant", inPackage("component c is generic (g : out integer); end component;"), 2,
       31},
      {"unexpected token 'transport' in a primary",
       inArchitecture("with s select t <= transport '1' when '1', transport '0' when others;"), 6, 46},
      {"unexpected token 'transport' in a primary", inArchitecture("t <= s when s = '1' else transport '0';"), 6, 28},
  });
}

TEST(IllegalVhdl, ListsAndChoicesWithoutTheirItems) {
  expectRefusedWhereTheyStand({
      {"interface declaration expected", inPackage("function f ( : in bit) return bit;"), 2, 16},
      {"an identifier is expected instead of ';'", "library ;\nentity e is end;\n", 1, 9},
      {"an identifier is expected instead of ';'", "use ;\nentity e is end;\n", 1, 5},
      {"unexpected token '=>' in a primary", inProcess("case i is when => null; end case;"), 9, 20},
      {"missing expression in alternative", inArchitecture("g: case 1 generate when => end generate;"), 6, 27},
  });
}

TEST(IllegalVhdl, OperandsAndLiteralsSideBySide) {
  expectRefusedWhereTheyStand({
      {"use parenthesis for consecutive relational expressions", inProcess("b := b = c = d;"), 9, 16},
      {"use parenthesis for consecutive relational expressions", inProcess("b := i < j + 1 = false;"), 9, 20},
      {"missing \";\" at end of statement", inProcess("report \"a\" \"b\";"), 9, 16},
  });
}

TEST(IllegalVhdl, DeclarationsOutOfTheirRegion) {
  expectRefusedWhereTheyStand({
      {"package body not allowed in a package", "package p is\n  constant k : integer := 1;\npackage body p is\nend;\n",
       3, 9},
      {"mode must be 'in' for a constant", inPackage("function f (x : linkage bit) return bit;"), 2, 19},
      {"mode must be 'in' for a constant", inPackage("procedure f (x : linkage bit);"), 2, 20},
      {"non-shared variable declaration not allowed in package declaration", inPackage("variable v : integer;"), 2, 3},
      {"non-shared variable declaration not allowed in architecture body",
       "entity e is end;\narchitecture a of e is\n  variable v : integer;\nbegin\nend;\n", 3, 3},
  });
}

TEST(IllegalVhdl, ReservedWordsOfVhdl93AsNames) {
  std::vector<Refused> cases = {{"an identifier is expected instead of 'bus'", "entity bus is end;\n", 1, 8}};
  for (std::string_view word :
       {"bus", "disconnect", "group", "impure", "label", "linkage", "literal", "postponed", "pure", "register"}) {
    // Refused at the word.
    cases.push_back({"an identifier is expected instead of the word",
                     inPackage("constant " + std::string(word) + " : integer := 1;"), 2, 12});
  }
  expectRefusedWhereTheyStand(cases);
}

// "line:col" of every error of the text, in the order of the text.
std::vector<std::string> errorPlaces(const std::string& text) {
  const auto result = runDesignFileParser("refused.vhd", text);
  std::vector<ParseError> errors(result->recovered.begin(), result->recovered.end());
  if (result->mainError) errors.push_back(*result->mainError);
  std::sort(errors.begin(), errors.end(), [](const auto& a, const auto& b) {
    return a.line != b.line ? a.line < b.line : a.col < b.col;
  });
  std::vector<std::string> places;
  for (const ParseError& e : errors) places.push_back(std::to_string(e.line) + ":" + std::to_string(e.col));
  return places;
}

// A missing ";" is shown at the end of the token that lacks it, past blank lines and comments;
// two faults on one line are both shown, each where it stands.
TEST(IllegalVhdl, ErrorsStandWhereTheFaultIs) {
  using V = std::vector<std::string>;
  struct Case {
    std::string text;
    V places;
  } cases[] = {
      {inProcess("null -- a comment\n\n    /* and\n    more */\n    i := 1;"), V{"9:9"}},
      {"package p is\n  constant k : integer := 1\n\n  -- next\n  constant l : integer := 2;\nend;\n", V{"2:28"}},
      {"library ieee\n\nentity e is end;\n", V{"1:13"}},
      // The next token on the same line: where it stands.
      {inProcess("null i := 1;"), V{"9:10"}},
      {inProcess("i := 1 + * 2; j := ;"), V{"9:14", "9:24"}},
  };
  for (const Case& c : cases) EXPECT_EQ(errorPlaces(c.text), c.places) << c.text;
}

// What the first error says: no bare label; a misspelt reserved word listed among what was
// expected; a reserved word where an operand belongs marked at the word.
TEST(IllegalVhdl, MessagesNameWhatIsWrong) {
  const std::string afterSpace = "expecting \"--\", \"/*\", term, or white space ";
  struct Case {
    std::string text, error;
  } cases[] = {
      {inProcess("s <= s + end;"), "9:14 unexpected reserved word \"end\" " + afterSpace},
      {inProcess("s <= s +\n    end process;\nend;"), "10:5 unexpected reserved word \"end\" " + afterSpace},
      {inProcess("i := 2 * process;"), "9:14 unexpected reserved word \"process\" " + afterSpace},
      {inProcess("i := i + (to 3);"), "9:15 unexpected reserved word \"to\" expecting \"??\", \"others\", '+', '-', or term "},
      // Where a list's first element is missing, the one character that stands there.
      {inProcess("i := f(, j);"), "9:12 unexpected ',' expecting \"??\", \"open\", '+', '-', '\\', '_', letter, or term "},
      {inArchitecture("process () is begin end process;"), "6:12 unexpected ')' expecting \"all\", '\\', '_', or letter "},
  };
  for (const Case& c : cases) EXPECT_EQ(firstError(c.text), c.error) << c.text;

  const std::string misspelt = firstError("entity e is end;\narchitecture a of e is\n  signal s : bit;\nbegn\nend;\n");
  EXPECT_EQ(misspelt.substr(0, 4), "4:1 ") << misspelt;
  EXPECT_NE(misspelt.find("\"begin\""), std::string::npos) << misspelt;
}

}  // namespace
}  // namespace corvane::parser
