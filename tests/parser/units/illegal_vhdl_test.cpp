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
      {"'?\?' cannot be followed by a binary expression", inProcess("if ?? b and c then end if;"), 9, 13},
      {"'?\?' cannot be followed by a binary expression", inProcess("if ?? b = c then end if;"), 9, 13},
      {"'?\?' must be the first operator of an expression", inProcess("if b and ?? c then end if;"), 9, 14},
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
      // Refused at the digit the base has not.
      {"invalid character in a binary bit string", inProcess("report B\"0120\";"), 9, 16},
      {"invalid character in a binary bit string", inProcess("report 8UB\"0101_2\";"), 9, 21},
      {"invalid character in a octal bit string", inProcess("report O\"78\";"), 9, 15},
      {"graphic character not allowed in decimal bit string", inProcess("report D\"1A\";"), 9, 15},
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

// Literals, bounds and closers whose form the grammar has no room for.
TEST(IllegalVhdl, LiteralsBoundsAndClosersOfTheWrongForm) {
  expectRefusedWhereTheyStand({
      // A broken index constraint is refused at its parenthesis, as every one is.
      {"')' is expected instead of '/='",
       inPackage("constant n : integer := 2; subtype v is bit_vector(n /= 1 downto 0);"), 2, 53},
      {"'to' or 'downto' expected", inPackage("constant n : integer := 2; subtype t is integer range n /= 1 to 3;"),
       2, 59},
      {"'loop' is expected instead of '='", inProcess("for k in 0 to 3 = 3 loop end loop;"), 9, 21},
      {"double underscore in based integer", inProcess("i := 2#11__11#;"), 9, 14},
      {"base must be at most 16", inProcess("i := 17#FF#;"), 9, 12},
      {"digit beyond base", inProcess("i := 6#69#;"), 9, 12},
      {"negative exponent not allowed for integer literal", inProcess("i := 123e-3;"), 9, 14},
      {"unexpected token 'abs' in a primary", inProcess("i := 2 ** abs 3;"), 9, 15},
      {"index constraint not allowed here", inPackage("type ft is file of bit_vector(0 to 3);"), 2, 32},
      {"missing \";\" at end of statement", inProcess("s <= '0' after 1 ns t;"), 9, 25},
      {"';' expected at end of signal assignment", inArchitecture("t <= s after 1 ns\n  s <= t;"), 6, 20},
      {"'?' is expected instead of ';'", inProcess("case? b is when '1' => null; when others => null; end case;"), 9, 63},
      {"missing \";\" at end of statement", inProcess("case i is when others => null; end case?;"), 9, 44},
      {"missing \";\" at end of statement", inProcess("case i is when others => null; end case ?;"), 9, 45},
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

// The declaration on line 5 of a package body, from column 3, beside the package that declares
// what the body defines.
std::string inPackageBody(std::string_view declaration, std::string_view inPackage = "") {
  return "package p is\n  " + std::string(inPackage) + "\nend;\npackage body p is\n  " + std::string(declaration) +
         "\nend;\n";
}

// A name after "end" that is not the construct's own, or after a statement that has no label: an
// error at that name, which says what was expected there; the construct reads on as before.
TEST(IllegalVhdl, EndNamesUnlikeTheirConstructs) {
  const char* misspelt = "misspelling, \"x\" expected";
  const char* unlabelled = "end label for an unlabeled declaration or statement";
  struct Case {
    const char* ghdl;
    std::string text, error;
  } cases[] = {
      {misspelt, "entity e is\nend entity f;\n", "2:12 unexpected 'f' expecting 'e'"},
      {misspelt, "entity \\E\\ is\nend entity \\e\\;\n", "2:12 unexpected \"\\e\\\" expecting \"\\E\\\""},
      {misspelt, "entity e2 is\nend entity \\e2\\;\n", "2:12 unexpected \"\\e2\\\" expecting \"e2\""},
      {misspelt, "entity e is end;\narchitecture a of e is\nbegin\nend architecture x;\n", "4:18 unexpected 'x' expecting 'a'"},
      {misspelt, "package p is\nend package q;\n", "2:13 unexpected 'q' expecting 'p'"},
      {misspelt, "package p is\nend;\npackage body p is\nend package body q;\n", "4:18 unexpected 'q' expecting 'p'"},
      {misspelt, "context c is\nend context d;\n", "2:13 unexpected 'd' expecting 'c'"},
      {misspelt, "entity e is end;\narchitecture a of e is begin end;\nconfiguration c of e is for a end for;\nend configuration d;\n",
       "4:19 unexpected 'd' expecting 'c'"},
      {misspelt, inPackage("component c is end component d;"), "2:32 unexpected 'd' expecting 'c'"},
      {misspelt, inPackage("type r is record a : bit; end record s;"), "2:40 unexpected 's' expecting 'r'"},
      {misspelt, inPackage("type t is range 0 to 9 units u; end units v;"), "2:45 unexpected 'v' expecting 't'"},
      {misspelt, inPackage("type pt is protected procedure m; end protected qt;"), "2:51 unexpected \"qt\" expecting \"pt\""},
      {misspelt, inPackageBody("type pt is protected body end protected body qt;", "type pt is protected end protected;"),
       "5:48 unexpected \"qt\" expecting \"pt\""},
      {misspelt, inPackageBody("function f return bit is begin return '0'; end function g;", "function f return bit;"),
       "5:59 unexpected 'g' expecting 'f'"},
      {misspelt, inPackageBody("function \"+\" (a : bit) return bit is begin return a; end \"-\";", "function \"+\" (a : bit) return bit;"),
       "5:60 unexpected \"\"-\"\" expecting \"\"+\"\""},
      {misspelt, inPackageBody("procedure q is begin end procedure r;", "procedure q;"), "5:38 unexpected 'r' expecting 'q'"},
      {misspelt, inArchitecture("p: process begin wait; end process q;"), "6:38 unexpected 'q' expecting 'p'"},
      {misspelt, inArchitecture("b: block begin end block c;"), "6:28 unexpected 'c' expecting 'b'"},
      {misspelt, inArchitecture("g: for i in 0 to 1 generate end generate h;"), "6:44 unexpected 'h' expecting 'g'"},
      {misspelt, inArchitecture("g: if a: true generate end b; end generate;"), "6:30 unexpected 'b' expecting 'a'"},
      {misspelt, inArchitecture("g: case 1 generate when a: 1 => end b; when others => end generate;"), "6:39 unexpected 'b' expecting 'a'"},
      {misspelt, inProcess("l: loop exit; end loop m;"), "9:28 unexpected 'm' expecting 'l'"},
      {misspelt, inProcess("l: while true loop end loop m;"), "9:33 unexpected 'm' expecting 'l'"},
      {misspelt, inProcess("c: case i is when others => null; end case d;"), "9:48 unexpected 'd' expecting 'c'"},
      {misspelt, inProcess("c: if true then end if d;"), "9:28 unexpected 'd' expecting 'c'"},
      {unlabelled, inArchitecture("process begin wait; end process q;"), "6:35 unexpected 'q' expecting ';'"},
      {unlabelled, inArchitecture("postponed process begin wait; end postponed process q;"), "6:55 unexpected 'q' expecting ';'"},
      {unlabelled, inArchitecture("g: if true generate end; else generate end x; end generate;"), "6:46 unexpected 'x' expecting ';'"},
      {unlabelled, inProcess("loop exit; end loop m;"), "9:25 unexpected 'm' expecting ';'"},
      {unlabelled, inProcess("case i is when others => null; end case d;"), "9:45 unexpected 'd' expecting ';'"},
      {unlabelled, inProcess("if true then end if d;"), "9:25 unexpected 'd' expecting ';'"},
  };
  for (const Case& c : cases) EXPECT_EQ(firstError(c.text), c.error + " ") << c.ghdl << "\n" << c.text;
}

// A misspelt end name is refused at the name and costs nothing else: the process it closes and
// the statements after it keep their trees.
TEST(IllegalVhdl, AMisspeltEndNameCostsNothingAroundIt) {
  const auto result = runDesignFileParser(
      "end.vhd", inArchitecture("first: process begin wait; end process other;\n  second: process begin wait; end process;"));
  ASSERT_EQ(result->designFile.size(), 2u);
  const auto* arch = std::get_if<syntax::ArchTop>(&result->designFile[1].value.designUnit.value);
  ASSERT_NE(arch, nullptr);
  EXPECT_EQ(arch->architecture.archStatements.value.size(), 2u);
  ASSERT_EQ(result->recovered.size(), 1u);
  EXPECT_EQ(result->recovered[0].line, 6u);
}

// PSL directives and declarations read to PSL's grammar: a fault is refused where it stands, an
// unclosed "(" as a missing ")".
TEST(IllegalVhdl, PslReadToItsGrammar) {
  expectRefusedWhereTheyStand({
      {"unexpected token 'not' in a primary", inArchitecture("assert always s -> (next not not t);"), 6, 32},
      {"'is' is expected instead of \"foo\"", inArchitecture("default clock foo bar baz;"), 6, 17},
      {"missing matching ')' for '('", inArchitecture("assert always (s -> next t;"), 6, 29},
      {"missing matching ')' for '('", inArchitecture("assert ({s; t};\n  t <= s;"), 6, 17},
      {"primary expression expected", inArchitecture("assert always {s; t} |=> ;"), 6, 28},
      {"number expected", inArchitecture("cover {s; t[*2 to]};"), 6, 20},
  });
  // Inside braces a sequence's items alone: no implication, no temporal operator, and after a
  // braced sequence no repetition that repeats a condition alone.
  expectRefusedWhereTheyStand({
      {"missing '}' after braced SERE", inArchitecture("assert always {s -> t};"), 6, 20},
      {"missing '}' after braced SERE", inArchitecture("assert always {s; t |=> s};"), 6, 23},
      {"missing '}' after braced SERE", inArchitecture("assert always {s <-> t};"), 6, 20},
      {"missing '}' after braced SERE", inArchitecture("assert always {s; t until s};"), 6, 23},
      {"missing '}' after braced SERE", inArchitecture("assert always {{s} abort t};"), 6, 22},
      {"unexpected token 'always' in a primary", inArchitecture("assert always {always s};"), 6, 18},
      {"unexpected token 'next' in a primary", inArchitecture("assert always {s; next t};"), 6, 21},
      {"unexpected token 'next_e' in a primary", inArchitecture("assert always {s; next_e[1 to 2](t)};"), 6, 21},
      {"missing matching ')' for boolean expression", inArchitecture("assert always {(s -> t)};"), 6, 21},
      {"'[->' not allowed on a SERE", inArchitecture("assert always {s; t}[->2];"), 6, 24},
      {"'[=' not allowed on a SERE", inArchitecture("assert always {s; t}[=2];"), 6, 24},
      {"missing '}' after braced SERE", inArchitecture("assert always {s -> t;\n  t <= s;"), 6, 20},
      {"unexpected token '->' in a primary", inArchitecture("assert always s -> -> t;"), 6, 22},
  });
  for (const char* unclosed : {"assert always (s -> next t;", "assert ({s; t};"}) {
    const std::string error = firstError(inArchitecture(unclosed));
    EXPECT_EQ(error.find("unexpected ';' expecting"), error.find(' ') + 1) << error;
    EXPECT_NE(error.find("')'"), std::string::npos) << error;
  }
}

// External names read to their grammar: the class, the pathname, ":" and the subtype
// indication, each refused where it is missing or wrong.
TEST(IllegalVhdl, ExternalNamesReadToTheirGrammar) {
  expectRefusedWhereTheyStand({
      {"':' expected after external pathname", inArchitecture("assert <<signal .e.x>> = s;"), 6, 23},
      {"type mark expected in a subtype indication", inArchitecture("assert <<signal .e.x : >> = s;"), 6, 26},
      {"type mark expected in a subtype indication", inArchitecture("assert <<signal .e.x : process bit>> = s;"), 6,
       26},
      {"pathname element expected", inArchitecture("assert <<signal => .e.x : bit>> = s;"), 6, 19},
      {"pathname element expected", inArchitecture("assert <<signal .e.x. : bit>> = s;"), 6, 25},
      {"pathname element expected", inArchitecture("assert <<signal ^.x.^.y : bit>> = s;"), 6, 23},
      {"'>>' expected at end of external name", inArchitecture("assert <<signal .e.x : bit = s;"), 6, 30},
      // An element resolution is the whole resolution: no function's name follows it.
      {"resolution function already indicated", inArchitecture("assert <<signal .e.x : (r) r bit>> = s;"), 6, 32},
  });
}

// The forms that read resolved ports, attributes indexed or sliced, named aggregate targets, an
// operator symbol before a selection, calls selected after an index and forced aggregates, each
// broken after it began: refused where the fault stands.
TEST(IllegalVhdl, FormsBrokenAfterTheyBegin) {
  expectRefusedWhereTheyStand({
      {"';' or ')' expected after interface", "entity e is\n  port (s : in bit bus bus);\nend;\n", 2, 24},
      {"primary expression expected", inProcess("i := s'high(1 to);"), 9, 21},
      {"primary expression expected", inProcess("(b => c, d =>) := (b => '0', d => '1');"), 9, 18},
      {"unexpected token '=>' in a primary", inProcess("(b => c, => d) := (b => '0', d => '1');"), 9, 14},
      {"identifier or \"all\" is expected after '.'", inProcess("\"-\".:= b;"), 9, 9},
      {"identifier or \"all\" is expected after '.'", inProcess("f(1).;"), 9, 10},
      {"primary expression expected", inProcess("s <= force (s'range =>);"), 9, 27},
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

// A missing ";" marks the token that lacks it, for an editor to underline: at a line's end, and
// at the end of the text, with or without a line end after the token.
TEST(IllegalVhdl, AMissingSemicolonMarksTheTokenThatLacksIt) {
  struct Case {
    std::string text, marked;  // "line:col of the error, column:length of the marked text"
  } cases[] = {
      {"package p is\n  constant k : integer := 10\n  constant l : integer := 2;\nend;\n", "2:29 27:2"},
      {"package p is\n  constant k : integer := 1;\nend", "3:4 1:3"},
      {"package p is\n  constant k : integer := 1;\nend\n", "3:4 1:3"},
      {"package p is\n  constant k : integer := 1;\nend p  -- done\n\n", "3:6 5:1"},
  };
  for (const Case& c : cases) {
    const auto result = runDesignFileParser("marked.vhd", c.text);
    std::vector<ParseError> errors(result->recovered.begin(), result->recovered.end());
    if (result->mainError) errors.push_back(*result->mainError);
    ASSERT_EQ(errors.size(), 1u) << c.text;
    const ParseError& e = errors[0];
    EXPECT_EQ(std::to_string(e.line) + ":" + std::to_string(e.col) + " " + std::to_string(e.unexpectedCol) + ":" +
                  std::to_string(e.unexpectedCodePoints),
              c.marked)
        << c.text;
  }
}

// One fault in a statement's header (a condition, a loop's scheme, a case selector, a sensitivity
// list), in a parameter list or before a body is one error, where GHDL has its one: the statement
// keeps its place, its closer closes it, and nothing errs later against what encloses it.
TEST(IllegalVhdl, AFaultInAHeaderOrAListIsItsOnlyError) {
  using V = std::vector<std::string>;
  struct Case {
    const char* ghdl;
    std::string text;
    V places;
  } cases[] = {
      {"unexpected token '=' in a primary", inProcess("if s = = '1' then\n      t <= '1';\n    else\n      t <= '0';\n    end if;"),
       V{"9:12"}},
      {"missing ')' for opening parenthesis",
       inProcess("for k in 0 to 3 loop\n      if (s = '1' then\n        t <= '1';\n      end if;\n    end loop;"), V{"10:19"}},
      {"'-'/'+' can only appear before the first term", inProcess("for k in 0 to (3 - - 1) loop\n      t <= s;\n    end loop;"),
       V{"9:24"}},
      {"unexpected token '=' in a primary", inProcess("while s = = '1' loop\n      t <= s;\n    end loop;"), V{"9:15"}},
      {"'is' is expected instead of 'when'",
       inProcess("case (s)\n      when '1' => t <= '1';\n      when others => t <= '0';\n    end case;"), V{"10:7"}},
      {"unexpected token '=' in a primary",
       inProcess("case s is\n      when '1' =>\n        if s = = '1' then\n          t <= '1';\n        end if;\n"
                 "      when others => t <= '0';\n    end case;"),
       V{"11:16"}},
      {"unexpected token '=' in a primary",
       inProcess("if s = '1' then\n      t <= '1';\n    elsif s = = '0' then\n      t <= '0';\n    end if;"), V{"11:15"}},
      {"primary expression expected", inProcess("if s = '1' then\n      i := end;\n      t <= '1';\n    else\n      t <= '0';\n    end if;"),
       V{"10:12"}},
      {"name expected here, found ','", inArchitecture("process (s, , t) is\n  begin\n    t <= s;\n  end process;"), V{"6:15"}},
      {"unexpected token ':=' in a primary",
       "package p is\nend package p;\npackage body p is\n  function f (a : integer := := 3;\n              b : integer := 1) "
       "return integer is\n  begin\n    return a + b;\n  end function;\nend package body p;\n",
       V{"4:30"}},
      {"missing \";\" at end of object declaration",
       "entity e is end;\narchitecture rtl of e is\n  signal par : bit\n  function f (x : bit) return bit is\n  begin\n"
       "    return not x;\n  end function;\nbegin\nend architecture rtl;\n",
       V{"3:19"}},
      // A "begin" where the header broke inside its line is the fault: the skip passes it.
      {"'then' is expected here",
       inProcess("if s = '1' or\n      s = t begin  or\n      t = '1' then\n      t <= '1';\n    end if;"), V{"10:13"}},
      {"'loop' is expected instead of 'begin'", inProcess("while s begin = '1' loop\n      t <= s;\n    end loop;"),
       V{"9:13"}},
      // A ";" inside a parenthesis the header opened does not end the statement.
      {"'=>' is expected instead of \"x\"",
       inProcess("if (s = '1' x; and t = '0') then\n      case s is\n        when others => t <= '1';\n      end case;\n"
                 "    end if;"),
       V{"9:17"}},
      // The closer's letters broken by the fault: the statement reads on from the next line.
      {"'then' is expected here", inProcess("if s = '1' th<=en\n      t <= '1';\n    end if;"), V{"9:16"}},
      {"'then' is expected here", inProcess("if s = '1' the = n -- a comment\n      t <= '1';\n    end if;"),
       V{"9:16"}},
      // A while loop after a broken statement is where the statement's skip stops.
      {"'end' is expected instead of '-'", inProcess("i := 1; - \n\n    while s = '1' loop\n      i := 2;\n    end loop;"),
       V{"9:13"}},
      // A parameter list whose rest a comment took in ends with its line.
      {"':' expected after interface identifier",
       "package p is\nend package p;\npackage body p is\n  procedure q (a --: integer) is\n  begin\n    report \"x\";\n"
       "  end procedure;\nend package body p;\n",
       V{"5:3"}},
      // A header that lacks its closer where it broke: its body reads on from the line indented
      // under it, the line where it broke or the next one.
      {"'then' is expected here", inProcess("if s = --'1' then\n      t;\n      t <= '1';\n    end if;"), V{"10:8"}},
      {"'loop' is expected instead of ':='", inProcess("for k in 0 to 3\n      i := k;\n    end loop;"), V{"10:9"}},
      {"'loop' is expected instead of ')'", inProcess("for k in 0 to 3 l)oop\n      i := k;\n    end loop;"), V{"9:22"}},
      {"'then' is expected here", inProcess("if s = '1' th1en\n      t <= '1';\n    end if;"), V{"9:16"}},
      {"'in' is expected instead of \"i\"", inProcess("for k--ey in 0 to 3 loop\n      i := k;\n    end loop;"), V{"10:7"}},
      // A number at the end of the header's line takes the next line's first word as its unit.
      {"'loop' is expected instead of ':='", inProcess("for k in 1-- to 3 loop\n      i := 2;\n      i := 1;\n    end loop;"),
       V{"10:9"}},
      // A word no header holds, or a ";", before the closer on the header's line is the fault's.
      {"'loop' is expected instead of 'is'", inProcess("for k in 0 to is j - 1 loop\n      i := k;\n    end loop;"),
       V{"9:19"}},
      {"an identifier cannot finish with '_'", inProcess("while b_ if c loop\n      t <= s;\n    end loop;"), V{"9:13"}},
      {"an identifier cannot finish with '_'", inProcess("if s = b_ ; c then\n      t <= '1';\n    end if;"), V{"9:14"}},
      {"'then' is expected here", inProcess("if f\"case for b\") then\n      t <= '1';\n    end if;"), V{"9:9"}},
      // A statement whose "end" a comment took in: the "end" of the statement around it closes both.
      {"'loop' is expected instead of 'if'",
       inProcess("if s = '1' then\n      for k in 0 to 3 loop i := k; -- end loop;\n      i := 1;\n    end if;"), V{"12:9"}},
      {"'if' is expected instead of 'loop'",
       inProcess("for k in 0 to 3 loop\n      if s = '1' then t <= s; -- end if;\n      i := 1;\n    end loop;"), V{"12:9"}},
      // An "end" the fault broke apart closes its statement.
      {"\"<=\" or \":=\" expected instead of '-'",
       inProcess("for k in 0 to 3 loop\n      if s = '1' then\n        t <= '1';\n      e - nd if;\n    end loop;"),
       V{"12:9"}},
      {"\"<=\" or \":=\" expected instead of '-'",
       inProcess("case s is\n      when '0' =>\n        t <= '0';\n      when others =>\n        t <= '1';\n    e - nd case;"),
       V{"14:7"}},
      {"\"<=\" or \":=\" expected instead of '-'",
       "package p is\nend package p;\npackage body p is\n  procedure q (a : integer) is\n  begin\n    report \"x\";\n"
       "  e - nd procedure;\n  function f return integer is\n  begin\n    return 1;\n  end function;\nend package body p;\n",
       V{"7:5"}},
      // Broken choices: the alternative's statements read on after its "=>".
      {"unexpected token '=>' in a primary",
       inProcess("case s is\n      when '0' =>\n        t <= '0';\n      when  =>\n        if s = '1' then\n"
                 "          t <= '1';\n        end if;\n      when others => null;\n    end case;"),
       V{"12:13"}},
      {"'=>' is expected instead of 'begin'",
       inProcess("case s is\n      when '0' begin '1' =>\n        if s = '1' then\n          t <= '1';\n        end if;\n"
                 "      when others => null;\n    end case;"),
       V{"10:16"}},
      // A statement whose label is lost before its ":" reads on to its own "end".
      {"unexpected token ':' in a concurrent statement list",
       inArchitecture(": if true generate\n    t <= s;\n  end generate g;\n  g2 : if true generate\n  end generate;"),
       V{"6:3"}},
      {"unexpected token ':' in a concurrent statement list",
       inArchitecture(": for i in 0 to 1 generate\n    t <= s;\n  end generate;\n  : p : process is begin wait; end process;"),
       V{"6:3", "9:3"}},
      // Generate headers: the statement reads on to its own "end generate".
      {"'generate' is expected instead of \"gen\"", inArchitecture("g : if s = '1' gen'erate\n    t <= s;\n  end generate g;"),
       V{"6:18"}},
      {"missing ')' for opening parenthesis", inArchitecture("g : for i in 0 to (1 generate\n    t <= s;\n  end generate g;"),
       V{"6:24"}},
      // A process whose "process" word is lost reads on to its own "end process".
      {"'<=' expected after aggregate",
       inArchitecture("p_comb :  (s) is\n    variable v : bit;\n  begin\n    if s = '1' then\n      t <= s;\n    end if;\n"
                      "  end process;"),
       V{"6:17"}},
      {"unexpected token 'begin' in a concurrent statement list",
       inArchitecture("p_main :\n  begin\n    if s = '1' then\n      t <= s;\n    end if;\n    wait;\n  end process;"),
       V{"7:3"}},
      // A broken subprogram header: the body after its "is" reads on, and its "end" closes it.
      {"an identifier is expected instead of '('",
       "package p is\nend package p;\npackage body p is\n  function  (a : integer) return integer is\n  begin\n"
       "    return a;\n  end function;\nend package body p;\n",
       V{"4:13"}},
      {"name expected here, found 'is'",
       "entity e is end;\narchitecture rtl of e is\n  function f (a : integer) return  is\n  begin\n    return a;\n"
       "  end function;\nbegin\nend architecture rtl;\n",
       V{"3:36"}},
      {"an identifier is expected instead of '('",
       inArchitecture("process is\n    procedure  (a : integer) is\n    begin\n      report \"x\";\n    end procedure;\n"
                      "  begin\n    wait;\n  end process;"),
       V{"7:16"}},
      {"'function' must follow 'pure' or 'impure'",
       "package p is\nend package p;\npackage body p is\n  impure  f return integer is\n  begin\n    return 1;\n"
       "  end function;\nend package body p;\n",
       V{"4:11"}},
      // The same in a package, where a subprogram has no body: it reads on to its own ";".
      {"';' is expected instead of ','",
       "package p is\n  procedure q, r (a : bit; b : bit);\n  constant k : integer := 1;\nend package;\n", V{"2:14"}},
      {"'return' expected",
       "package p is\n  function f x (a : bit; b : bit) return bit;\n  constant k : integer := 1;\nend package;\n", V{"2:14"}},
      {"'function' must follow 'pure' or 'impure'",
       "package p is\n  impure procedure q (a : bit; b : bit);\n  constant k : integer := 1;\nend package;\n",
       V{"2:10"}},
      // The subprogram instantiation tried first reads farther: its error stands, and the skip starts there.
      {"'return' expected",
       "package p is\nend package p;\npackage body p is\n  function f is (a : integer) return integer is\n  begin\n"
       "    return a;\n  end function;\nend package body p;\n",
       V{"4:17"}},
      // A "(" left open, or a ")" too many, before the "is" that ends the subprogram header's line.
      {"';' or ')' expected after interface",
       "package p is\nend package p;\npackage body p is\n  function f (a : integer := 1 return integer is\n  begin\n"
       "    return a;\n  end function;\nend package body p;\n",
       V{"4:32"}},
      {"index constraint not allowed here",
       "package p is\nend package p;\npackage body p is\n  function f (a : integer) return s(tring is\n  begin\n"
       "    return \"\";\n  end function;\nend package body p;\n",
       V{"4:36"}},
      {"';' is expected instead of ')'",
       "package p is\nend package p;\npackage body p is\n  procedure pr)_q (\n    a : integer) is\n  begin\n"
       "    report \"x\";\n  end procedure;\nend package body p;\n",
       V{"4:15"}},
      {"missing 'is' before 'begin'",
       "package p is\nend package p;\npackage body p is\n  procedure q (x : integer)\n  begin\n    report \"x\";\n"
       "  end procedure;\nend package body p;\n",
       V{"4:28"}},
      // A unit's broken header: the unit reads on, and an instance's "entity" in it begins no unit.
      {"'is' is expected instead of '('",
       "entity e is end;\narchitecture rtl of e (is\nbegin\n  u : entity work.e;\nend architecture rtl;\n", V{"2:23"}},
      {"name expected here, found 'is'",
       "entity e is end;\narchitecture rtl of  is\nbegin\n  u : entity work.e;\nend architecture rtl;\n", V{"2:22"}},
      {"'is' is expected instead of \"i\"",
       "entity e is end;\narchitecture rtl of e i's\n  signal s : bit;\nbegin\n  u : entity work.e;\n"
       "end architecture rtl;\n",
       V{"2:23"}},
      // Without its first word the unit is skipped, past an instance's "entity" and the word after "end".
      {"missing entity, architecture, package or configuration",
       "entity e is end;\n rtl of e is\n  signal s : bit;\nbegin\n  u : entity work.e;\nend architecture;\n", V{"2:2"}},
      {"missing entity, architecture, package or configuration",
       "-- header\n.- a comment broken into code\ncontext c is\n  library ieee;\nend context c;\n", V{"2:1"}},
      {"identifier or \"all\" is expected after '.'",
       "context c is\n  library ieee;\n  use ieee.std_logic_1164.;\n  use ieee.numeric_std.all;\nend context;\n",
       V{"3:27"}},
      // A record's broken element: the next element reads on, and "end record" closes the record.
      {"resolution indication expected",
       "package p is\n  type r is record\n    a : bit;\n    b : (1 downto 0);\n    c : bit;\n  end record;\nend package;\n",
       V{"4:9"}},
      {"'end' is expected instead of ':'",
       "package p is\n  type r is record\n    a : bit;\n    : bit;\n    c : bit;\n  end record;\nend package;\n",
       V{"4:5"}},
      // A "process" inside a port map is the fault: the instance's skip passes it.
      {"unexpected token 'process' in a primary",
       "entity e is\n  port (a : in bit; b : out bit);\nend entity;\narchitecture rtl of e is\n  signal s, t : bit;\nbegin\n"
       "  u : entity work.e\n    port map (\n      a => process s,\n      b => t);\n  t <= s;\nend architecture rtl;\n",
       V{"9:12"}},
      {"identifier is expected after 'type'",
       "package p is\n  type  is record\n    a : bit;\n    b : bit;\n  end record;\n  constant k : integer := 1;\n"
       "end package;\n",
       V{"2:9"}},
      {"'is' expected here",
       "package p is\n  type r  record\n    a : bit;\n    b : bit;\n  end record;\n  constant k : integer := 1;\nend package;\n",
       V{"2:11"}},
      {"missing \";\" at end of element declaration",
       "package p is\n  type r is record\n    a : bit;\n    c : bit\n  end record;\nend package;\n", V{"4:12"}},
      // A word inserted before a statement opens a construct: a closer or a branch word of the
      // construct around it closes that one where its closer was due.
      {"'loop' is expected instead of 'process'", inProcess("loop  t <= s;"), V{"11:7"}},
      {"'end' is expected instead of 'elsif'",
       inProcess("if s = '1' then\n      loop t <= '1';\n    elsif s = '0' then\n      t <= '0';\n    end if;"), V{"11:5"}},
      {"'end' is expected instead of 'when'",
       inProcess("case s is\n      when '0' =>\n        loop t <= '0';\n      when others => null;\n    end case;"),
       V{"12:7"}},
      {"'if' is expected instead of 'loop'",
       inProcess("for k in 0 to 3 loop\n      if s = '1' then\n        t <= '1';\n    end loop;"), V{"12:9"}},
      // An "if" inside an expression opens nothing: the skip passes it.
      {"unexpected token 'if' in a primary",
       inProcess("assert s = '1'\n      report \"a\" &\n    if  \"b\"\n      severity note;\n    t <= s;"), V{"11:5"}},
      {"missing \";\" at end of statement", inProcess("i := j + b.c if d(1);\n    t <= s;"), V{"9:18"}},
      // A loop whose first words broke, or were lost, before the "loop" that ends its line.
      {"')' is expected instead of \"k\"", inProcess("fo(r k in 0 to 3 loop\n      t <= s;\n    end loop;"),
       V{"9:10"}},
      {"\"<=\" or \":=\" expected instead of '='", inProcess("w = hile s = '1' loop\n      t <= s;\n    end loop;"),
       V{"9:7"}},
      {"\"<=\" or \":=\" expected instead of 'in'", inProcess(" k in 0 to 3 loop\n      t <= s;\n    end loop;"),
       V{"9:8"}},
      // A closer with a character more, and a "then" a comment split.
      {"\"<=\" or \":=\" expected instead of 'loop'",
       inProcess("for k in 0 to 3 loop\n      t <= s;\n    xend loop;"), V{"11:10"}},
      {"'then' is expected here", inProcess("if s = '1' the--n\n      t <= '1';\n    end if;"), V{"9:16"}},
      // A header ends with the closer that ends the line it broke inside.
      {"an identifier cannot finish with '_'",
       inProcess("if s_ loop t = '0' then\n      t <= '1';\n    else\n      t <= '0';\n    end if;"), V{"9:10"}},
      // A concurrent statement whose label or "process" word broke reads on to its own "end".
      {"'<=' is expected instead of '='", inArchitecture("p : proc = ess\n  begin\n    t <= s;\n    wait;\n  end process;"),
       V{"6:12"}},
      {"')' is expected instead of ':'", inArchitecture("b(l : block is\n  begin\n    t <= s;\n  end block;"), V{"6:7"}},
      // A "process" before an instance's label is the fault: the process ends there.
      {"object class keyword such as 'variable' is expected",
       inArchitecture("process u : entity work.e;\n  v : entity work.e;\n  t <= s;"), V{"6:11"}},
      // A "process" that begins a line inside a port map is the fault too.
      {"unexpected token 'process' in a primary",
       "entity e is\n  port (a : in bit; b : out bit);\nend entity;\narchitecture rtl of e is\n  signal s, t : bit;\nbegin\n"
       "  u : entity work.e\n    port map (\n  process    a => s,\n      b => t);\n  t <= s;\nend architecture rtl;\n",
       V{"9:3"}},
      // A word no interface list holds, beginning a line that an item then fills, is the fault's:
      // the list reads on, and the component or entity keeps its own closer.
      {"interface declaration expected",
       "entity e is end;\narchitecture rtl of e is\n  component c port (\n    a : in bit;\n  begin  b : out bit;\n"
       "    d : in bit\n  );\n  end component;\nbegin\nend architecture rtl;\n",
       V{"5:3"}},
      {"interface declaration expected",
       "entity e is end;\narchitecture rtl of e is\n  component c is\n    generic (w : natural := 1;\n"
       "  begin  d : natural := 2);\n    port (a : in bit);\n  end component;\n  signal s : bit;\nbegin\nend architecture rtl;\n",
       V{"5:3"}},
  };
  for (const Case& c : cases) EXPECT_EQ(errorPlaces(c.text), c.places) << c.ghdl << "\n" << c.text;
}

// A declarative part that lacks its "begin": the first statement is the one error, and the
// statements read on to their own "end". A broken declaration, or statements that stand before
// the "begin", are skipped as items are.
TEST(IllegalVhdl, AStatementWhereBeginBelongsIsItsOnlyError) {
  using V = std::vector<std::string>;
  const std::string unit = "entity e is end;\narchitecture a of e is\n  signal s, t : bit;\n";
  struct Case {
    const char* ghdl;
    std::string text;
    V places;
  } cases[] = {
      {"'begin' is expected instead of 'if'",
       unit + "begin\n  process (s)\n    variable v : bit;\n    if s = '1' then\n      t <= '1';\n    end if;\n"
              "  end process;\nend;\n",
       V{"7:5"}},
      {"object class keyword such as 'variable' is expected",
       "package p is\nend package p;\npackage body p is\n  function f (a : integer) return integer is\n"
       "    variable r : integer;\n    r := a + 1;\n    return r;\n  end function;\nend package body p;\n",
       V{"6:5"}},
      {"object class keyword such as 'variable' is expected",
       unit + "\n  main : process\n  begin\n    t <= s;\n    wait;\n  end process;\nend architecture;\n", V{"5:3"}},
      {"object class keyword such as 'variable' is expected",
       unit + "begin\n  b : block\n    signal u : bit;\n    u <= s;\n    t <= u;\n  end block;\nend;\n", V{"7:5"}},
      // A call where a declaration broke, with declarations after it.
      {"object class keyword such as 'variable' is expected",
       "entity e is end;\narchitecture a of e is\n  cons(tant c : integer := 3);\n  constant d : integer := 4;\n"
       "  signal s : bit;\nbegin\n  s <= '1';\nend;\n",
       V{"3:3"}},
      {"object class keyword such as 'variable' is expected",
       unit + "begin\n  process\n    variable v : bit;\n    v := '1';\n    variable w : bit;\n  begin\n    wait;\n"
              "  end process;\nend;\n",
       V{"7:5"}},
      // A "begin" the fault broke on its line: the statements after it read on.
      {"object class keyword such as 'variable' is expected",
       "entity e is end;\narchitecture a of e is\n  signal s : bit;\nbegin1\n  p : process\n    variable v : bit;\n"
       "  begin\n    wait;\n  end process;\nend architecture;\n",
       V{"4:1"}},
      {"object class keyword such as 'variable' is expected",
       "package p is\nend package;\npackage body p is\n  function f return integer is\n  begi - n\n    return 1;\n"
       "  end;\nend package body;\n",
       V{"5:3"}},
  };
  for (const Case& c : cases) EXPECT_EQ(errorPlaces(c.text), c.places) << c.ghdl << "\n" << c.text;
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
