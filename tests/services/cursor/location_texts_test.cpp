/*
 * Parses small VHDL texts, places a cursor in them and checks the one-line hover text that the
 * cursor's location gives. Tables name a cursor by line and by a piece of that line; helpers turn
 * the pair into the byte offset that contextAt takes together with the parse. The location chain
 * it returns goes to hoverTextAt, or is walked link by link where the nesting itself is under
 * test. The remaining tests cover offsets past the end, broken input and deep nesting, where an
 * absent text is a valid answer.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "parser/design_file.h"
#include "services/cursor/cursor_context.h"
#include "services/cursor/location_texts.h"

namespace corvane::services {
namespace {

// Line numbers in the comments are those of the parsed text.
const char* const kDesign = R"(library ieee, Work_Lib;
use ieee.std_logic_1164.all, work.util;
use IEEE.Numeric_Std."+", lib.chars.'x';

entity Counter is
  generic (WIDTH : integer := 8);
  port (CLK_in : in std_logic);
end entity;

architecture RTL of Top_Level is
  signal s : bit;
begin
  u1 : component Adder generic map (N => 4) port map (b, CLK_in(0) => clk);
  u2 : entity mylib.Counter(Behav) generic map (WIDTH => 8) port map (q => open);
  u3 : entity Counter port map (CLK_in => clk, \Data Out\ => open);
  p1 : process (clk) begin
  end process;
  process begin wait; end process;
  Outer_Blk : block
    signal t : bit;
  begin
    inner : block begin
      g1 : for i in 0 to 3 generate
        signal v : bit;
      begin
        p2 : process begin wait; end process;
      end generate;
    end block;
  end block;
  g2 : if en = '1' generate
    p3 : process begin wait; end process;
  else generate
    p4 : process begin wait; end process;
  end generate;
  s <= '1';
  assert s = '1';
  proc_call(s);
  g3 : case sel generate
    when others => p5 : process begin wait; end process;
  end generate;
end architecture;

package Util_Pkg is
  constant C : integer := 1;
end package;

package body Util_Pkg is
end package body;

configuration cfg of Counter is for RTL end for; end configuration;
)";

// Line n of the text is element n - 1. getline drops each newline, so a length taken from here is
// one short of the line's bytes in the text, and a final newline adds no empty last line.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The byte offset of byte `at` of line `line` (from 1) of the text that `lines` are of.
std::size_t offsetAt(const std::vector<std::string>& lines, int64_t line, std::size_t at) {
  std::size_t offset = 0;
  for (int64_t i = 1; i < line; ++i) offset += lines.at(static_cast<std::size_t>(i - 1)).size() + 1;
  return offset + at;
}

// One table row: where the cursor stands and what the hover must say.
struct Position {
  int line;
  std::string needle;  // the cursor stands on this text's first character, plus `offset`
  // May reach just past the needle: "Counter" with 7 is the position after its last letter, which
  // still belongs to the name.
  int offset;
  // Empty where no hover is expected, which differs from an expected empty string.
  std::optional<std::string> text;
};

// Rows refer to kDesign by line number, so a line added or removed there shifts the rows for the
// lines after it.
TEST(LocationTexts, EveryKindOfCursorLocationHasItsText) {
  const auto parsed = parser::runDesignFileParser("design.vhd", kDesign);
  ASSERT_TRUE(parsed->succeeded());
  // The streamed front() is evaluated only if the assertion fails, that is when the list has an
  // element, so it is not called on an empty list. Without this check, a statement lost to error
  // recovery would show up only as puzzling mismatches in the table.
  ASSERT_TRUE(parsed->recovered.empty()) << parsed->recovered.front().line;
  const auto lines = linesOf(kDesign);
  const std::nullopt_t none = std::nullopt;
  const std::vector<Position> table = {
      // library and use clauses
      {1, "ieee", 0, "Library: ieee"},
      {1, "Work_Lib", 3, "Library: Work_Lib"},
      {1, ",", 0, "Library import"},
      {1, "library", 0, "Library import"},
      {2, "ieee", 0, "Library: ieee"},
      {2, ".", 0, "Package import"},
      {2, "std_logic", 0, "Package: std_logic_1164"},
      {2, ".all", 0, "Symbols: all"},
      {2, "all", 0, "Symbols: all"},
      {2, ",", 0, "Package import"},
      {2, "util", 0, "Package: util"},
      {2, "work", 0, "Library: work"},
      {3, "IEEE", 0, "Library: IEEE"},
      {3, "Numeric_Std", 0, "Package: Numeric_Std"},
      {3, "\"+\"", 1, "Symbols: \"+\""},
      {3, "'x'", 0, "Symbols: 'x'"},
      {3, "use", 0, "Package import"},
      // entity
      {5, "Counter", 0, "Entity: Counter"},
      {5, "Counter", 7, "Entity: Counter"},
      {5, "entity", 0, none},
      {6, "WIDTH", 0, none},
      {7, "CLK_in", 0, none},
      // architecture head and declarations
      {10, "RTL", 0, "Architecture name: RTL"},
      {10, "RTL", 3, "Architecture name: RTL"},
      {10, "Top_Level", 0, "Architecture entity: Top_Level"},
      {10, "architecture", 0, none},
      {10, "of", 0, none},
      {11, "signal", 0, none},
      // component instantiation
      {13, "u1", 0, "Instantiation label: u1"},
      {13, "Adder", 0, "Instantiation component"},
      {13, "N", 0, "Generic name: N"},
      {13, "4", 0, none},
      {13, "CLK_in", 0, "Port name: CLK_in"},
      {13, "(0)", 1, "Port name: CLK_in"},
      {13, "clk", 0, none},
      {13, "b,", 0, none},
      // entity instantiations
      {14, "u2", 0, "Instantiation label: u2"},
      {14, "mylib", 0, "Instantiation library: mylib"},
      {14, "Counter", 0, "Instantiation entity: Counter"},
      {14, "Behav", 0, "Instantiation architecture: Behav"},
      {14, "WIDTH", 0, "Generic name: WIDTH"},
      {14, "q", 0, "Port name: q"},
      {14, "open", 0, none},
      {15, "Counter", 0, "Instantiation entity: Counter"},
      {15, "CLK_in", 0, "Port name: CLK_in"},
      {15, "Data Out", 0, "Port name: \\Data Out\\"},  // an extended identifier, written so
      // processes
      {16, "p1", 0, "Process label: p1"},
      {16, "process", 0, none},
      {17, "end", 0, none},
      {18, "process", 0, none},
      // blocks and generate statements, nested
      {19, "Outer_Blk", 0, "Block label: Outer_Blk"},
      {20, "signal", 0, none},
      {22, "inner", 0, "Block label: inner"},
      {23, "g1", 0, "For generate label: g1"},
      {24, "signal", 0, none},
      {26, "p2", 0, "Process label: p2"},
      {26, "wait", 0, none},
      {30, "g2", 0, "If generate label: g2"},
      {31, "p3", 0, "Process label: p3"},
      {33, "p4", 0, "Process label: p4"},  // the `else` branch, as the first
      // statements without a location
      {35, "s", 0, none},
      {36, "assert", 0, none},
      {37, "proc_call", 0, none},
      {38, "g3", 0, none},
      {39, "p5", 0, none},
      // packages and other units
      {43, "Util_Pkg", 0, "Package name: Util_Pkg"},
      {43, "package", 0, none},
      {44, "constant", 0, none},
      {47, "Util_Pkg", 0, "Package body name: Util_Pkg"},
      {47, "body", 0, none},
      {50, "cfg", 0, none},
  };
  for (const auto& p : table) {
    const std::string& line = lines.at(static_cast<size_t>(p.line - 1));
    const auto found = line.find(p.needle);
    // Must come before the offset is computed: adding to npos would wrap round to a small number
    // and test some unrelated position.
    ASSERT_NE(found, std::string::npos) << p.line << " " << p.needle;
    // Kept in a local because hoverTextAt gets a bare pointer into it.
    const auto context = contextAt(offsetAt(lines, p.line, found + static_cast<std::size_t>(p.offset)),
                                   *parsed);
    EXPECT_EQ(hoverTextAt(context.inner.get()), p.text) << "line " << p.line << " at \"" << p.needle << "\"+"
                                                        << p.offset;
  }
}

// Offsets at and beyond the end must give no text, however large they are.
TEST(LocationTexts, PositionsOutsideTheTextGiveNothing) {
  const auto parsed = parser::runDesignFileParser("design.vhd", kDesign);
  const std::size_t size = std::string_view(kDesign).size();
  // 2^32 would become 0 if it were cut to 32 bits, and offset 0 has the text "Library import", so
  // such a cut would be noticed. SIZE_MAX does the same for code that adds one to the offset.
  for (std::size_t offset : {size, size + 1, std::size_t{1} << 32, SIZE_MAX}) {
    const auto context = contextAt(offset, *parsed);
    EXPECT_FALSE(hoverTextAt(context.inner.get()).has_value()) << offset;
  }
  const auto empty = parser::runDesignFileParser("empty.vhd", "");
  // With no design unit to descend into, the chain has no first link at all.
  EXPECT_EQ(contextAt(0, *empty).inner, nullptr);
}

// Checks the links themselves, which the hover text of the innermost one cannot show.
TEST(LocationTexts, ChainRunsThroughBlocksAndGenerateBodies) {
  const auto parsed = parser::runDesignFileParser("design.vhd", kDesign);
  const auto lines = linesOf(kDesign);
  const auto context = contextAt(offsetAt(lines, 26, lines[25].find("p2")), *parsed);
  ASSERT_NE(context.inner, nullptr);
  // Each step takes the one alternative expected at that level; std::get throws on another kind,
  // which fails the test. The references lead into the chain, so `context` has to outlive them.
  const auto& unit = std::get<DesignUnitLocation>(*context.inner).context;
  const auto& arch = std::get<ArchLocation>(*unit.inner).context;
  // A body level lies between a construct and the statement within it, so going from the
  // architecture to its block takes two gets.
  const auto& outer = std::get<ArchBodyBlockLocation>(*std::get<ArchBodyLocation>(*arch.inner).context.inner).context;
  EXPECT_EQ(outer.node->label.value, "Outer_Blk");
  const auto& inner = std::get<ArchBodyBlockLocation>(*std::get<BlockBodyLocation>(*outer.inner).context.inner).context;
  const auto& generate =
      std::get<ArchBodyForGenerateLocation>(*std::get<BlockBodyLocation>(*inner.inner).context.inner).context;
  // A for-generate adds a level of its own before the statements of its body, unlike a block.
  const auto& body = std::get<ForGenerateBodyLocation>(*generate.inner).context;
  const auto& statements = std::get<GenerateBodyLocation>(*body.inner).context;
  const auto& process = std::get<ArchBodyProcessLocation>(*statements.inner).context;
  EXPECT_EQ(*std::get<ProcessLabelLocation>(*process.inner).label, "p2");
}

// The name of the context declaration has no text, neither at its head nor after `end`; only the
// clauses within do.
TEST(LocationTexts, TheClausesOfAContextDeclarationReadAsThoseOfAContextClause) {
  const char* text = "context Ctx is\n  library Work_Lib;\n  use Work_Lib.Util_Pkg.all;\nend context Ctx;\n";
  const auto parsed = parser::runDesignFileParser("ctx.vhd", text);
  ASSERT_TRUE(parsed->succeeded());
  const auto lines = linesOf(text);
  const std::nullopt_t none = std::nullopt;
  const std::vector<Position> table = {
      {1, "Ctx", 0, none},
      {2, "Work_Lib", 0, "Library: Work_Lib"},
      {3, "Work_Lib", 0, "Library: Work_Lib"},
      {3, "Util_Pkg", 0, "Package: Util_Pkg"},
      {3, "all", 0, "Symbols: all"},
      {4, "Ctx", 0, none},
  };
  for (const auto& p : table) {
    const std::string& line = lines.at(static_cast<size_t>(p.line - 1));
    const std::size_t at = offsetAt(lines, p.line, line.find(p.needle) + static_cast<std::size_t>(p.offset));
    EXPECT_EQ(hoverTextAt(contextAt(at, *parsed).inner.get()), p.text) << p.line << " " << p.needle;
  }
}

// The location is built by hand and handed straight to contextItemText, since no cursor position
// leads to it.
TEST(LocationTexts, AUseItemWithoutThirdPartReadsAsAnImport) {
  // The classification never reaches an absent third part (its span is empty), but the text is defined.
  UseLocation use;
  // The null third part must not be dereferenced; the answer is the text a separator within a use
  // clause also gets.
  use.context.inner = std::make_shared<const UseClauseLocation>(Use3Location{nullptr});
  EXPECT_EQ(contextItemText(use), "Package import");
}

// Success of the parse is not asserted, as the second text is malformed on purpose. What is
// checked is that every offset can be asked about and that an answer never spans two lines.
TEST(LocationTexts, EveryPositionOfAWholeOrBrokenFileGivesOneLineOrNothing) {
  std::string broken = kDesign;
  broken.insert(broken.find("u2 :"), "u9 : entity ( port map (=> ;\n");
  // Searched anew after the first insertion, which has moved everything behind it. "package Util"
  // matches the package only, as its body reads "package body".
  broken.insert(broken.find("package Util"), "use ieee.;\nlibrary ;\n");
  for (const std::string& text : {std::string(kDesign), broken}) {
    const auto parsed = parser::runDesignFileParser("design.vhd", text);
    // Runs one past the size, so both the end of the text and the offset after it are asked about.
    for (std::size_t offset = 0; offset <= text.size() + 1; ++offset) {
      const auto hover = hoverTextAt(contextAt(offset, *parsed).inner.get());
      if (hover) { EXPECT_EQ(hover->find('\n'), std::string::npos); }
    }
  }
}

// The process sits inside blocks b0 to b249, and the hover must name it and not one of the labels
// around it.
TEST(LocationTexts, DeeplyNestedBlocksAreClassifiedToTheInnermostStatement) {
  std::string text = "architecture a of e is\nbegin\n";
  const int depth = 250;
  for (int i = 0; i < depth; ++i) text += "b" + std::to_string(i) + " : block begin\n";
  text += "inner_p : process begin wait; end process;\n";
  // Closes as many blocks as were opened; with a different count the parse would not succeed.
  for (int i = 0; i < depth; ++i) text += "end block;\n";
  text += "end;\n";
  const auto parsed = parser::runDesignFileParser("deep.vhd", text);
  ASSERT_TRUE(parsed->succeeded());
  const auto context = contextAt(text.find("inner_p"), *parsed);
  EXPECT_EQ(hoverTextAt(context.inner.get()), "Process label: inner_p");
}

}  // namespace
}  // namespace corvane::services
