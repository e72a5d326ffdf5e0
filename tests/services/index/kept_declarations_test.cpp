#include "services/index/kept_declarations.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "parser/design_file.h"
#include "services/index/design_index.h"

namespace corvane::services {
namespace {

// A part large enough to be gathered in several runs holds the table that one walk of its items
// in order makes: every key once, a key's symbols in the order they are declared, also where an
// overloaded name is declared in each run.
TEST(KeptDeclarations, APartGatheredInRunsIsTheOneWalkInOrderMakes) {
  const int constants = 200000;
  if (declarationRuns(constants) < 2) GTEST_SKIP() << "one core: the part is gathered in one run";
  std::string text = "package p is\n";
  for (int i = 0; i < constants; ++i) {
    if (i % 50000 == 0) text += "  function f(a : integer) return integer;\n";
    // A name declared twice lands in the table once, with both symbols.
    text += "  constant c" + std::to_string(i % (constants - 7)) + " : integer := 1;\n";
  }
  text += "end package;\n";
  auto parse = parser::runDesignFileParser("p.vhd", text);
  ASSERT_TRUE(parse->succeeded());
  const auto& items = std::get<syntax::PackageTop>(parse->designFile[0].value.designUnit.value).package.packageDecls;
  std::map<std::string, std::vector<Symbol>> expected;
  for (auto& [key, symbol] : regionSymbols(parse->fileName, *parse->text, items))
    expected[key].push_back(std::move(symbol));
  const SymbolTable& kept = keptDeclarations(*parse, items)->symbols;
  ASSERT_EQ(kept.size(), expected.size());
  auto want = expected.begin();
  for (const auto& [key, symbols] : kept) {
    ASSERT_EQ(key, want->first);
    ASSERT_EQ(symbols.size(), want->second.size()) << key;
    for (std::size_t i = 0; i < symbols.size(); ++i)
      ASSERT_EQ(symbols[i].symbolPosition, want->second[i].symbolPosition) << key;
    ++want;
  }
  ASSERT_TRUE(kept.find("f") != kept.end() && kept.find("c0") != kept.end());
  EXPECT_EQ(kept.find("f")->second.size(), 4u);
  EXPECT_EQ(kept.find("c0")->second.size(), 2u);
}

// The index's rows of a package and of its body hold the names kept with the parse for their parts,
// not copies of them.
TEST(KeptDeclarations, TheIndexHoldsThePartsOfItsPackagesKeptWithTheParse) {
  auto parse = parser::runDesignFileParser("p.vhd", R"(package p is
  constant c : integer := 1;
end package;
package body p is
  constant d : integer := 2;
end package body;
)");
  ASSERT_TRUE(parse->succeeded());
  const DesignIndexRows rows = designIndexRows("p.vhd", "work", parse);
  ASSERT_EQ(rows.packages.size(), 1u);
  ASSERT_EQ(rows.packageBodies.size(), 1u);
  auto same = [&](const SymbolTable& indexed, const auto& items, const char* key) {
    const SymbolTable& kept = keptDeclarations(*parse, items)->symbols;
    ASSERT_TRUE(indexed.find(key) != indexed.end()) << key;
    EXPECT_EQ(indexed.find(key)->second.data(), kept.find(key)->second.data()) << key;
  };
  same(rows.packages[0].rowValue.importer.packageSymbols,
       std::get<syntax::PackageTop>(parse->designFile[0].value.designUnit.value).package.packageDecls, "c");
  same(rows.packageBodies[0].rowValue.importer.packageSymbols,
       std::get<syntax::PackageBodyTop>(parse->designFile[1].value.designUnit.value).packageBody.packageBodyDecls, "d");
}

// Parts that declare nothing, empty or not, keep one shared record rather than one each; a part
// with a use clause alone keeps its own.
TEST(KeptDeclarations, PartsThatDeclareNothingShareOneRecord) {
  auto parse = parser::runDesignFileParser("p.vhd", R"(package a is
end package;
package b is
  component comp is
  end component;
end package;
package c is
  use work.a.all;
end package;
)");
  ASSERT_TRUE(parse->succeeded());
  auto part = [&](std::size_t unit) -> const auto& {
    return std::get<syntax::PackageTop>(parse->designFile[unit].value.designUnit.value).package.packageDecls;
  };
  EXPECT_EQ(keptDeclarations(*parse, part(0)), noDeclarations());
  EXPECT_EQ(keptDeclarations(*parse, part(1)), noDeclarations());  // a component is no name of the part's table
  const auto used = keptDeclarations(*parse, part(2));
  EXPECT_NE(used, noDeclarations());
  EXPECT_EQ(used->uses.size(), 1u);
}

// What a run throws reaches the caller, as from one walk, after every run has ended.
TEST(KeptDeclarations, AFailedRunThrowsToTheCaller) {
  std::atomic<int> ended = 0;
  EXPECT_THROW(gatherRuns(4,
                          [&](std::size_t k) {
                            ++ended;
                            if (k == 1) throw std::bad_alloc();
                          }),
               std::bad_alloc);
  EXPECT_EQ(ended.load(), 4);
}

}  // namespace
}  // namespace corvane::services
