#include "services/index/kept_declarations.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <future>
#include <new>
#include <span>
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
  same(rows.packages[0].rowValue.importer.declarations.table(),
       std::get<syntax::PackageTop>(parse->designFile[0].value.designUnit.value).package.packageDecls, "c");
  same(rows.packageBodies[0].rowValue.importer.declarations.table(),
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

// The items of the one package of `parse`.
const auto& packageItems(const parser::ParseResult& parse) {
  return std::get<syntax::PackageTop>(parse.designFile[0].value.designUnit.value).package.packageDecls;
}

// A name looked up alone among a part's items is what the part's table holds under it, symbol for
// symbol in order, with the same places, whatever declares it and however it is written; also in
// a part large enough to be looked through in runs, the name declared in several of them; and
// alike where the text's stretches are kept with the parse, and only those that may hold it are read.
TEST(KeptDeclarations, ANameLookedUpAloneIsWhatThePartsTableHoldsUnderIt) {
  const std::string kinds = R"(  constant A, b, Über : integer := 1;
  type state_t is (Idle, RUN, 'x', done);
  type dist is range 0 to 100 units mm; Cm = 10 mm; end units;
  function F(x : integer) return integer;
  function "+"(a, b : state_t) return state_t;
  procedure run(x : integer);
  signal s1, S2 : bit;
  subtype small is integer range 0 to 3;
  alias al is a;
  shared variable v : integer;
  attribute att : integer;
  constant \Ext Id\, \a\\b\ : integer := 2;
  constant Kelvin : integer := 3;
  function "AND"(a, b : state_t) return state_t;
  type later;
)";
  std::string text = "package p is\n" + kinds;
  const int fillers = 70000;
  for (int i = 0; i < fillers; ++i) {
    text += "  constant c" + std::to_string(i) + " : integer := 1;\n";
    if (i == fillers / 2) text += "  function f(x : bit) return bit;\n";
  }
  text += "  procedure Run(x : bit);\nend package;\n";
  auto parse = parser::runDesignFileParser("p.vhd", text);
  ASSERT_TRUE(parse->succeeded());
  const auto& items = packageItems(*parse);
  const SymbolTable& table = keptDeclarations(*parse, items)->symbols;
  auto lookUpAlone = [&] {
    for (const char* key : {"a", "b", "über", "state_t", "idle", "run", "done", "dist", "mm", "cm", "f", "\"+\"", "s1",
                            "s2", "small", "al", "v", "att", "ext id", "a\\\\b", "kelvin", "+", "and",
                            "c0", "c69999", "later", "'x'", "nowhere"}) {
      const std::vector<Symbol> alone = declarationsNamed(*parse, items, key);
      const auto kept = table.find(key);
      const std::span<const Symbol> want = kept == table.end() ? std::span<const Symbol>() : kept->second;
      ASSERT_EQ(alone.size(), want.size()) << key;
      for (std::size_t i = 0; i < alone.size(); ++i) {
        EXPECT_EQ(alone[i].symbolName.data(), want[i].symbolName.data()) << key;
        EXPECT_EQ(alone[i].symbolPosition, want[i].symbolPosition) << key;
        EXPECT_EQ(alone[i].namePlace, want[i].namePlace) << key;
        EXPECT_EQ(alone[i].symbolKind.index(), want[i].symbolKind.index()) << key;
      }
    }
  };
  lookUpAlone();
  keepSpelledBlocks(*parse, std::make_shared<const SpelledBlocks>(*parse->text));
  ASSERT_NE(spelledBlocksOf(*parse), nullptr);
  lookUpAlone();
  EXPECT_EQ(table.find("run")->second.size(), 3u);  // the enumeration literal and both procedures
  EXPECT_EQ(table.find("f")->second.size(), 2u);
  EXPECT_TRUE(table.find("later") == table.end());
  for (const char* key : {"+", "and", "kelvin", "a\\\\b", "ext id", "über"})
    EXPECT_TRUE(table.find(key) != table.end()) << key;
}

// While another thread makes a part's table, the part answers each name from its items alone, as
// the table will, and its use clauses; a name once given keeps its symbols after the table is made,
// and the others are the table's. A reader of many names waits for the table instead.
TEST(KeptDeclarations, APartWhoseTableIsBeingMadeAnswersANameAlone) {
  auto parse = parser::runDesignFileParser("p.vhd", R"(package p is
  use work.q.all;
  constant b : integer := 1;
  function f(x : integer) return integer;
  function f(x : bit) return bit;
  constant x : integer := 2;
end package;
)");
  ASSERT_TRUE(parse->succeeded());
  const auto& items = packageItems(*parse);
  ASSERT_TRUE(parse->claimDerived(&items));
  const std::shared_ptr<const PartDeclarations> part = PartDeclarations::of(*parse, items);
  const std::span<const Symbol> b = part->find("b");
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].symbolName, "b");
  EXPECT_EQ(part->find("f").size(), 2u);
  EXPECT_EQ(part->uses().size(), 1u);
  bool beingMade = false;
  EXPECT_EQ(parse->derivedIfMade(&items, beingMade), nullptr);
  EXPECT_TRUE(beingMade);
  // Up to as many names alone as a request reads; the next waits for the table.
  for (const char* key : {"n1", "n2", "n3", "n4", "n5", "n6"}) EXPECT_TRUE(part->find(key).empty());
  std::promise<void> asking;
  auto waited = std::async(std::launch::async, [&] {
    asking.set_value();
    return part->find("x").data();
  });
  asking.get_future().wait();
  parse->makeClaimed(&items, [&] { return madeDeclarations(*parse, items); });
  const SymbolTable& table = keptDeclarations(*parse, items)->symbols;
  EXPECT_EQ(waited.get(), table.find("x")->second.data());
  EXPECT_EQ(part->find("b").data(), b.data());
  EXPECT_EQ(&part->table(), &table);
  const std::shared_ptr<const PartDeclarations> made = PartDeclarations::of(*parse, items);
  EXPECT_EQ(made->find("b").data(), table.find("b")->second.data());
  EXPECT_EQ(made->uses().size(), 1u);
}

}  // namespace
}  // namespace corvane::services
