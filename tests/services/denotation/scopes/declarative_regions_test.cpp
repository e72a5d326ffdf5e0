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

// At every offset of `text`, the regions (with their use clauses and subprograms) around the cursor
// in its unit `index`, read off the descent's chain, are those found by searching the unit; the most
// regions found at one offset.
std::size_t deepestAlongTheChain(const std::string& text, std::size_t index) {
  auto parse = parser::runDesignFileParser("t.vhd", text);
  EXPECT_TRUE(parse->succeeded()) << text;
  if (parse->designFile.size() <= index) return 0;
  const syntax::DesignUnit& unit = parse->designFile[index].value.designUnit.value;
  std::size_t deepest = 0;
  for (std::size_t offset = 0; offset < text.size(); ++offset) {
    const FileContext descent = contextAt(offset, *parse);
    std::vector<const syntax::Use*> usesSearched, usesAlong;
    std::vector<FilePosition> subprogramsSearched, subprogramsAlong;
    const auto searched = enclosingRegions(*parse, offset, unit, nullptr, &usesSearched, &subprogramsSearched);
    const auto along = enclosingRegions(*parse, offset, unit, &descent, &usesAlong, &subprogramsAlong);
    EXPECT_EQ(keys(along), keys(searched)) << offset;
    EXPECT_EQ(usesAlong, usesSearched) << offset;
    EXPECT_EQ(subprogramsAlong.size(), subprogramsSearched.size()) << offset;
    deepest = std::max(deepest, searched.size());
  }
  return deepest;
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
  EXPECT_GE(deepestAlongTheChain(text, 1), 5u);  // the block, the generate's parameter and body, the process, the loop
}

// The parts of packages, package bodies and entities on the descent's chain, and the declarations
// it records in them: the regions are those found by searching the unit, at every offset.
TEST(DeclarativeRegions, TheRegionsBelowAPackagesOrAnEntitysPartAreThoseTheUnitHolds) {
  struct Case {
    const char* text;
    std::size_t deepest;
  } cases[] = {
      // Generic subprograms, a subprogram declaration, a component, a record, a protected type.
      {"package p is\n"
       "  generic (function g(a : integer) return integer; procedure h(b : bit));\n"
       "  use work.q.all;\n"
       "  function f(x : integer) return integer;\n"
       "  component c is generic (n : natural); port (o : out bit); end component;\n"
       "  type r is record e : bit; end record;\n"
       "  type t is protected\n"
       "    procedure m(y : bit);\n"
       "  end protected;\n"
       "end package;\n",
       1},
      // Subprogram bodies with nested ones and loops, a protected body holding a method.
      {"package body p is\n"
       "  function f(x : integer) return integer is\n"
       "    use work.q.all;\n"
       "    procedure inner(z : bit) is begin null; end;\n"
       "  begin\n"
       "    l : for i in 0 to 1 loop null; end loop;\n"
       "    return x;\n"
       "  end function f;\n"
       "  type t is protected body\n"
       "    variable v : bit;\n"
       "    procedure m(y : bit) is begin v := y; end;\n"
       "  end protected body t;\n"
       "end package body;\n",
       2},
      // Generic subprograms, ports, a subprogram body among items with no span of their own, and
      // a statement part.
      {"entity e is\n"
       "  generic (function g(a : integer) return integer);\n"
       "  port (o : out bit);\n"
       "  constant k : integer := 1;\n"
       "  procedure p(x : bit) is\n"
       "    variable v : bit;\n"
       "    function n(w : bit) return bit is begin return w; end;\n"
       "  begin v := n(x); end;\n"
       "  signal s : bit;\n"
       "begin\n"
       "  assert k = 1;\n"
       "end entity;\n",
       2},
  };
  for (const Case& c : cases) EXPECT_GE(deepestAlongTheChain(c.text, 0), c.deepest) << c.text;
}

// The declarations the descent records in the parts of an architecture, a block, a generate body
// (a case generate's alternative too) and a process, and on into subprogram bodies and protected
// types: the regions they open are those found
// by searching, at every offset.
TEST(DeclarativeRegions, TheDeclarationsAlongTheChainOpenTheRegionsASearchFinds) {
  const std::string text =
      "architecture rtl of e is\n"
      "  function f(a : integer) return integer is\n"
      "    procedure inner(z : bit) is\n"
      "      function deepest(w : bit) return bit is begin return w; end;\n"
      "    begin null; end;\n"
      "  begin return a; end;\n"
      "  type r is record e1, e2 : bit; end record;\n"
      "  type pt is protected body\n"
      "    procedure m(y : bit) is begin null; end;\n"
      "  end protected body;\n"
      "  component c is port (o : out bit); end component;\n"
      "begin\n"
      "  b : block\n"
      "    procedure p(x : bit) is begin null; end;\n"
      "  begin\n"
      "    g : for i in 0 to 1 generate\n"
      "      function h(v : bit) return bit is begin return v; end;\n"
      "    begin\n"
      "      pr : process\n"
      "        procedure q(u : bit) is begin null; end;\n"
      "      begin\n"
      "        l : for j in 0 to 1 loop q('0'); end loop;\n"
      "      end process;\n"
      "      cg : case i generate\n"
      "        when 0 => function cf(a : bit) return bit is begin return a; end;\n"
      "        begin cp : process variable cv : bit; begin cv := cf('1'); wait; end process; end;\n"
      "        when others => signal o : bit; begin o <= '0'; end;\n"
      "      end generate;\n"
      "    end generate;\n"
      "  end block;\n"
      "end architecture;\n";
  // The block, the generate's parameter and body, the process, the procedure or the loop.
  EXPECT_GE(deepestAlongTheChain(text, 0), 5u);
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
