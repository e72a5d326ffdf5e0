#include "services/denotation/scopes/declarative_regions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "parser/design_file.h"
#include "services/cursor/cursor_context.h"
#include "services/denotation/scopes/request_resolution.h"

namespace corvane::services {
namespace {

const char* kText =
    "architecture rtl of e is\n"                          // 0
    "  signal s : bit;\n"                                 // 1
    "  function f(a : integer) return integer is\n"       // 2
    "    variable v : integer;\n"                         // 3
    "  begin return a; end;\n"                            // 4
    "begin\n"                                             // 5
    "  g: for i in 0 to 1 generate\n"                     // 6
    "    signal s : bit;\n"                               // 7
    "    function f(b : bit) return integer;\n"           // 8
    "  begin\n"                                           // 9
    "    b: block\n"                                      // 10
    "      port (q : bit);\n"                             // 11
    "      port map (q => s);\n"                          // 12
    "      signal t : bit;\n"                             // 13
    "    begin\n"                                         // 14
    "      t <= q;\n"                                     // 15
    "    end block;\n"                                    // 16
    "  end generate;\n"                                   // 17
    "end architecture;\n";                                // 18

const char* kEntity =
    "entity e is\n"
    "  constant c : integer := 1;\n"
    "  function f(a : integer) return integer is\n"
    "    variable v : integer;\n"
    "  begin return a + c; end;\n"
    "  signal s : bit;\n"
    "end entity;\n";

// The keys of each region, outermost first: "a b | c".
std::string keys(const std::vector<RegionNames>& regions) {
  std::string out;
  for (const RegionNames& region : regions) {
    if (!out.empty()) out += " | ";
    std::set<std::string> names;
    for (const auto& [key, symbols] : region.own) names.insert(key);
    if (region.declared)
      for (const auto& [key, symbols] : *region.declared) names.insert(std::string(key));
    if (region.labels)
      for (const auto& [key, symbols] : *region.labels) names.insert(std::string(key));
    std::string line;
    for (const std::string& name : names) line += (line.empty() ? "" : " ") + name;
    out += line;
  }
  return out;
}

TEST(DeclarativeRegions, TheRegionsAroundALineOutermostFirst) {
  auto parse = parser::runDesignFileParser("t.vhd", kText);
  ASSERT_TRUE(parse->succeeded());
  const syntax::DesignUnit& unit = parse->designFile[0].value.designUnit.value;
  const std::string text = kText;
  struct Case {
    const char* at;  // the cursor stands at its start
    const char* regions;
  } cases[] = {
      {"signal s", ""},
      {"variable v", "a v"},
      // A for-generate's parameter is seen in its body, outside the body's own declarations; the
      // block's label `b` is the body's.
      {"b : bit", "i | b f s | b"},
      {"t <= q", "i | b f s | q t"},
      // The statement after a generate is outside it.
      {"end architecture", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(keys(enclosingRegions(*parse, text.find(c.at), unit)), c.regions) << c.at;
}

// An entity's subprogram body is a region of its own; its other items are outside every region.
TEST(DeclarativeRegions, AnEntitysSubprogramsAreRegions) {
  const std::string text = kEntity;
  auto parse = parser::runDesignFileParser("e.vhd", text);
  ASSERT_TRUE(parse->succeeded());
  const syntax::DesignUnit& unit = parse->designFile[0].value.designUnit.value;
  EXPECT_EQ(keys(enclosingRegions(*parse, text.find("constant c"), unit)), "");
  EXPECT_EQ(keys(enclosingRegions(*parse, text.find("a + c"), unit)), "a v");
  EXPECT_EQ(keys(enclosingRegions(*parse, text.find("s : bit"), unit)), "");
}

// Every kind of part that the descent tells apart, nested: the regions read off its chain are those
// found by searching the unit, at every offset of the text.
TEST(DeclarativeRegions, TheRegionsAlongTheDescentsChainAreThoseTheUnitHolds) {
  const std::string text =
      "entity e is end;\n"
      "architecture rtl of e is\n"
      "  signal s : bit;\n"
      "  procedure p(x : bit) is variable v : bit; begin v := x; end;\n"
      "begin\n"
      "  b : block\n"
      "    port (q : bit);\n"
      "    port map (q => s);\n"
      "    signal t : bit;\n"
      "  begin\n"
      "    g : for i in 0 to 1 generate\n"
      "      signal u : bit;\n"
      "    begin\n"
      "      w : if i = 0 generate signal y : bit; begin y <= t; end;\n"
      "      elsif i = 1 generate begin u <= t; end;\n"
      "      else generate signal z : bit; begin z <= u; end generate;\n"
      "      c : case i generate when 0 => signal k : bit; begin k <= u; end; when others => end generate;\n"
      "      pr : process\n"
      "        variable n : integer;\n"
      "      begin\n"
      "        l : for j in 0 to 1 loop n := j; end loop;\n"
      "        wait;\n"
      "      end process;\n"
      "      u1 : entity work.e;\n"
      "    end generate;\n"
      "  end block;\n"
      "end architecture;\n";
  auto parse = parser::runDesignFileParser("t.vhd", text);
  ASSERT_TRUE(parse->succeeded());
  const syntax::DesignUnit& unit = parse->designFile[1].value.designUnit.value;
  std::size_t deepest = 0;
  for (std::size_t offset = 0; offset < text.size(); ++offset) {
    const FileContext descent = contextAt(offset, parse->designFile);
    std::vector<const syntax::Use*> usesSearched, usesAlong;
    std::vector<FilePosition> subprogramsSearched, subprogramsAlong;
    const auto searched = enclosingRegions(*parse, offset, unit, nullptr, &usesSearched, &subprogramsSearched);
    const auto along = enclosingRegions(*parse, offset, unit, &descent, &usesAlong, &subprogramsAlong);
    EXPECT_EQ(keys(along), keys(searched)) << offset;
    EXPECT_EQ(usesAlong, usesSearched) << offset;
    EXPECT_EQ(subprogramsAlong.size(), subprogramsSearched.size()) << offset;
    deepest = std::max(deepest, searched.size());
  }
  EXPECT_GE(deepest, 5u);  // the block, the generate's parameter and body, the process, the loop
}

// An inner declaration hides every outer one of its name, but overloadable ones join those further
// out that may be overloaded too.
TEST(DeclarativeRegions, InnerRegionsHideOuterOnesButOverloadsJoin) {
  auto parse = parser::runDesignFileParser("t.vhd", kText);
  ASSERT_TRUE(parse->succeeded());
  const syntax::DesignUnit& unit = parse->designFile[0].value.designUnit.value;
  VisibleSymbols visible;
  visible.local["s"].push_back(Symbol{"s", {"t.vhd", 2, 3}, Signal{}, {}});
  visible.local["f"].push_back(Symbol{"f", {"t.vhd", 3, 3}, Function{}, {}});
  visible.regions = enclosingRegions(*parse, std::string(kText).find("t <= q"), unit);
  auto lines = [&](const std::string& key) {
    std::vector<uint32_t> out;
    for (const VisibleEntry& entry : visible.find(key)) out.push_back(entry.symbol->symbolPosition.line);
    return out;
  };
  EXPECT_EQ(lines("s"), (std::vector<uint32_t>{8}));
  EXPECT_EQ(lines("f"), (std::vector<uint32_t>{9, 3}));
  EXPECT_EQ(lines("q"), (std::vector<uint32_t>{12}));
  EXPECT_EQ(lines("v"), std::vector<uint32_t>{});
  EXPECT_EQ(visible.all("").size(), 6u);  // b, f, i, q, s, t
}

}  // namespace
}  // namespace corvane::services
