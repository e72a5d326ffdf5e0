#include "services/symbols/symbol_table.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace corvane::services {
namespace {

// A symbol told apart by its line, gathered under `key`.
Symbol at(uint32_t line) { return Symbol{"s", FilePosition{"f.vhd", line, 1}, GenericTypeS{}, {}}; }

SymbolRun runOf(const std::vector<std::pair<std::string, uint32_t>>& gathered) {
  SymbolRun run;
  for (const auto& [key, line] : gathered) run.add(key, at(line));
  return run;
}

// Each key with the lines of its symbols, in the table's order.
std::vector<std::pair<std::string, std::vector<uint32_t>>> contents(const SymbolTable& table) {
  std::vector<std::pair<std::string, std::vector<uint32_t>>> out;
  for (const auto& [key, symbols] : table) {
    out.emplace_back(std::string(key), std::vector<uint32_t>{});
    for (const Symbol& symbol : symbols) out.back().second.push_back(symbol.symbolPosition.line);
  }
  return out;
}

using Contents = std::vector<std::pair<std::string, std::vector<uint32_t>>>;

// Keys in code point order, each key's symbols as gathered, keys that are prefixes of others and
// an empty table.
TEST(SymbolTable, HoldsEachKeysSymbolsInKeyOrder) {
  struct Case {
    std::vector<std::pair<std::string, uint32_t>> gathered;
    Contents expected;
  };
  const std::vector<Case> cases = {
      {{}, {}},
      {{{"b", 1}, {"a", 2}, {"b", 3}, {"ab", 4}, {"a", 5}, {"b", 6}}, {{"a", {2, 5}}, {"ab", {4}}, {"b", {1, 3, 6}}}},
      // Every symbol on a cycle of the sort's permutation of its own, or all on one.
      {{{"c", 1}, {"b", 2}, {"a", 3}}, {{"a", {3}}, {"b", {2}}, {"c", {1}}}},
      {{{"b", 1}, {"c", 2}, {"a", 3}}, {{"a", {3}}, {"b", {1}}, {"c", {2}}}},
      {{{"\\X\\", 1}, {"x", 2}, {"X", 3}}, {{"X", {3}}, {"\\X\\", {1}}, {"x", {2}}}},
  };
  for (const Case& c : cases) {
    const SymbolTable table(runOf(c.gathered));
    EXPECT_EQ(contents(table), c.expected);
    EXPECT_EQ(table.empty(), c.expected.empty());
  }
}

TEST(SymbolTable, FindsAKeyAndTheFirstKeyNotBelowOne) {
  const SymbolTable table(runOf({{"clk", 1}, {"clock", 2}, {"data", 3}, {"clk", 4}}));
  struct Case {
    std::string key;
    bool found;
    std::string lowerBound;  // empty: none
  };
  const std::vector<Case> cases = {
      {"clk", true, "clk"},    {"cl", false, "clk"},   {"clo", false, "clock"}, {"clock", true, "clock"},
      {"d", false, "data"},    {"data", true, "data"}, {"dat", false, "data"},  {"z", false, ""},
      {"", false, "clk"},      {"a", false, "clk"},
  };
  for (const Case& c : cases) {
    const auto found = table.find(c.key);
    EXPECT_EQ(found != table.end(), c.found) << c.key;
    if (c.found) {
      EXPECT_EQ(found->first, c.key);
    }
    const auto bound = table.lower_bound(c.key);
    EXPECT_EQ(bound == table.end() ? std::string() : std::string(bound->first), c.lowerBound) << c.key;
  }
  ASSERT_TRUE(table.find("clk") != table.end());
  EXPECT_EQ(table.find("clk")->second.size(), 2u);
  const SymbolTable none;
  EXPECT_TRUE(none.find("clk") == none.end());
  EXPECT_TRUE(none.lower_bound("") == none.end());
}

// Runs gathered side by side make one table, a key's symbols in the order of the runs.
TEST(SymbolTable, JoinedRunsKeepTheirOrderUnderOneKey) {
  std::vector<SymbolRun> runs;
  runs.push_back(runOf({{"b", 1}, {"a", 2}}));
  runs.push_back(runOf({}));
  runs.push_back(runOf({{"a", 3}, {"c", 4}, {"b", 5}}));
  const SymbolTable table(SymbolRun::joined(std::move(runs)));
  EXPECT_EQ(contents(table), (Contents{{"a", {2, 3}}, {"b", {1, 5}}, {"c", {4}}}));
}

// A copy is the same table, not a second block of its symbols.
TEST(SymbolTable, ACopySharesItsSymbols) {
  const SymbolTable table(runOf({{"a", 1}, {"b", 2}}));
  const SymbolTable copy = table;
  ASSERT_TRUE(copy.find("b") != copy.end());
  EXPECT_EQ(copy.find("b")->second.data(), table.find("b")->second.data());
}

}  // namespace
}  // namespace corvane::services
