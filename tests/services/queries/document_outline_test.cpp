/*
 * Parses small VHDL texts, builds an outline from each parse result and its lines, and compares
 * the outline with expected strings. Two helpers turn results into text: one flattens the symbol
 * tree with its kinds, the other prints a position as line and column. The first tests check
 * nesting, order and kinds; the later ones check where a declaration's span and its name's span
 * start and end. Each test confirms that the parse succeeded before it reads the design file.
 */
#include "services/queries/document_outline.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "parser/design_file.h"

namespace corvane::services {
namespace {

// The trailing numbers count lines from 1, as the expected spans do. Adding or removing a line, or
// changing an indent, shifts the positions that the span test compares, so both must change
// together.
const char* kFile =
    "entity e is\n"                                        // 1
    "  generic (N : natural := 4);\n"                      // 2
    "  port (clk, rst : in bit; q : out bit);\n"           // 3
    "end entity;\n"                                        // 4
    "architecture rtl of e is\n"                           // 5
    "  signal a, b : bit; -- two\n"                        // 6
    "  constant K : integer := 1;\n"                       // 7
    "begin\n"                                              // 8
    "  p1: process\n"                                      // 9
    "    variable v : integer;\n"                          // 10
    "  begin\n"                                            // 11
    "    wait;\n"                                          // 12
    "  end process;\n"                                     // 13
    "  u1: entity work.c port map (x => a);\n"             // 14
    "  g: for i in 0 to 1 generate\n"                      // 15
    "    p2: process begin wait; end process;\n"           // 16
    "  end generate;\n"                                    // 17
    "end architecture;\n"                                  // 18
    "package p is\n"                                       // 19
    "  type t is (x, y);\n"                                // 20
    "  subtype s is integer range 0 to 3;\n"               // 21
    "  function \"+\" (l, r : t) return t;\n"              // 22
    "  component c is port (x : bit); end component;\n"    // 23
    "end package;\n"                                       // 24
    "package q is new work.g generic map (n => 1);\n"      // 25
    "package body p is\n"                                  // 26
    "  procedure run is begin end procedure;\n"            // 27
    "end package body;\n";                                 // 28

// "name kind" for each symbol, its children in brackets.
std::string shape(const std::vector<OutlineSymbol>& symbols) {
  // Built depth first, in the order the symbols are stored, so a comparison also fails when
  // siblings are reordered. An entity with one generic gives "e <kind> [N <kind>]"; a symbol
  // without children gets no brackets, and an empty list gives an empty string.
  std::string out;
  for (const OutlineSymbol& symbol : symbols) {
    // The separator goes before every symbol but the first of its own level, since each recursive
    // call starts with an empty string.
    if (!out.empty()) out += ", ";
    out += std::string(symbol.name) + " " + std::to_string(static_cast<int>(symbol.kind));
    if (!symbol.children.empty()) out += " [" + shape(symbol.children) + "]";
  }
  return out;
}

std::string place(const syntax::SourcePos& position) {
  return std::to_string(position.line) + ":" + std::to_string(position.col);
}

// Expects enumeration literals, subprogram parameters, a component's ports and a generate's loop
// parameter to be absent: t, +, c and g list none of them. The package and its body are both named
// p and differ only in kind.
TEST(DocumentOutline, UnitsHoldWhatTheyDeclareWithTheirKinds) {
  auto parse = parser::runDesignFileParser("t.vhd", kFile);
  ASSERT_TRUE(parse->succeeded());
  auto outline = documentOutline(parse->designFile, parse->lines());
  using K = OutlineKind;
  // Uses the same cast as the shape helper, so renumbering the enumeration does not break the
  // expected text.
  auto k = [](K kind) { return std::to_string(static_cast<int>(kind)); };
  EXPECT_EQ(shape(outline),
            "e " + k(K::Entity) + " [N " + k(K::Generic) + ", clk " + k(K::Port) + ", rst " + k(K::Port) + ", q " +
                k(K::Port) + "], rtl " + k(K::Architecture) + " [a " + k(K::Signal) + ", b " + k(K::Signal) + ", K " +
                k(K::Constant) + ", p1 " + k(K::Process) + " [v " + k(K::Variable) + "], u1 " + k(K::Instance) +
                ", g " + k(K::Generate) + " [p2 " + k(K::Process) + "]], p " + k(K::Package) + " [t " + k(K::Type) + ", s " + k(K::Subtype) +
                ", + " + k(K::Function) + ", c " + k(K::Component) + "], q " + k(K::Package) + ", p " +
                k(K::PackageBody) + " [run " + k(K::Procedure) + "]");
}

// Blocks and generates hold what they declare and their statements, every branch's of an if- or
// case-generate, at any depth.
TEST(DocumentOutline, BlocksAndGeneratesHoldTheirSignalsAndStatements) {
  const char* text =
      "architecture rtl of e is\n"
      "begin\n"
      "  b: block\n"
      "    signal bs : bit;\n"
      "  begin\n"
      "    u: entity work.c;\n"
      "    g: if true generate\n"
      "      signal yes : bit;\n"
      "    else generate\n"
      "      constant no : bit := '0';\n"
      "      inner: for i in 0 to 1 generate\n"
      "        p: process begin wait; end process;\n"
      "      end generate;\n"
      "    end generate;\n"
      "  end block;\n"
      "  c: case 1 generate\n"
      "    when 1 => signal one : bit;\n"
      "    begin end;\n"
      "    when others => signal other : bit;\n"
      "    begin end;\n"
      "  end generate;\n"
      "end architecture;\n";
  auto parse = parser::runDesignFileParser("t.vhd", text);
  ASSERT_TRUE(parse->succeeded());
  using K = OutlineKind;
  auto k = [](K kind) { return std::to_string(static_cast<int>(kind)); };
  // A branch gets no symbol of its own: "yes" and "no" from the two branches of g are direct
  // children of g, in text order, just as "one" and "other" are of c.
  EXPECT_EQ(shape(documentOutline(parse->designFile, parse->lines())),
            "rtl " + k(K::Architecture) + " [b " + k(K::Block) + " [bs " + k(K::Signal) + ", u " + k(K::Instance) +
                ", g " + k(K::Generate) + " [yes " + k(K::Signal) + ", no " + k(K::Constant) + ", inner " +
                k(K::Generate) + " [p " + k(K::Process) + "]]], c " + k(K::Generate) + " [one " + k(K::Signal) +
                ", other " + k(K::Signal) + "]]");
}

TEST(DocumentOutline, EachSymbolSpansItsDeclarationAndNamesItsName) {
  auto parse = parser::runDesignFileParser("t.vhd", kFile);
  ASSERT_TRUE(parse->succeeded());
  auto outline = documentOutline(parse->designFile, parse->lines());
  // The symbols are references into the outline, which must therefore stay alive and unchanged
  // while the table is used. Lines and columns count from 1, and an end lies one past the last
  // character: "end entity;" has 11 characters, so it ends at 4:12. The operator's name span,
  // 22:13-22:14, leaves out the quotes. Names declared together share one span: that of rst starts
  // at 3:9, where clk stands.
  struct Case {
    const OutlineSymbol& symbol;
    std::string span, name;
  } cases[] = {
      // A unit up to its last semicolon, not the next unit.
      {outline[0], "1:1-4:12", "1:8-1:9"},
      {outline[1], "5:1-18:18", "5:14-5:17"},
      // A declaration up to its semicolon, without the comment after it; each name of it found.
      {outline[1].children[0], "6:3-6:21", "6:10-6:11"},
      {outline[1].children[1], "6:3-6:21", "6:13-6:14"},
      // A port of a list ends where its declaration does.
      {outline[0].children[2], "3:9-3:26", "3:14-3:17"},
      {outline[1].children[3], "9:3-13:15", "9:3-9:5"},
      {outline[1].children[3].children[0], "10:5-10:26", "10:14-10:15"},
      {outline[2].children[2], "22:3-22:36", "22:13-22:14"},
      {outline[3], "25:1-25:46", "25:9-25:10"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(place(c.symbol.span.start) + "-" + place(c.symbol.span.end), c.span) << c.symbol.name;
    EXPECT_EQ(place(c.symbol.nameSpan.start) + "-" + place(c.symbol.nameSpan.end), c.name) << c.symbol.name;
  }
}

// Two dashes inside an extended identifier or a string literal do not start a comment, so the span
// must run on to the semicolon.
TEST(DocumentOutline, ADeclarationEndsBeforeItsCommentNotAtACommentMarkInsideIt) {
  // Each declaration, alone in an architecture, and where its span ends.
  const std::pair<std::string, std::string> cases[] = {
      {"signal \\x--y\\ : bit;", "2:21"},
      {"constant s : string := \"--\";", "2:29"},
      {"constant c : character := '-'; -- after", "2:31"},
  };
  for (const auto& [declaration, end] : cases) {
    auto parse = parser::runDesignFileParser("t.vhd", "architecture a of e is\n" + declaration + "\nbegin\nend;\n");
    ASSERT_TRUE(parse->succeeded()) << declaration;
    auto outline = documentOutline(parse->designFile, parse->lines());
    // These size checks leave the test at once on failure, which keeps the indexing below within
    // bounds; the remaining cases are then not run.
    ASSERT_EQ(outline.size(), 1u);
    ASSERT_EQ(outline[0].children.size(), 1u) << declaration;
    EXPECT_EQ(place(outline[0].children[0].span.end), end) << declaration;
  }
}

}  // namespace
}  // namespace corvane::services
