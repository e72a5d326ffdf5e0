#include "services/denotation/scopes/declarative_regions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "parser/design_file.h"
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
