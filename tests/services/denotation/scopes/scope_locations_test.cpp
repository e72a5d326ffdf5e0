// The rows of a project's scope table with those of an open file taken from its parse.

#include "services/denotation/scopes/scope_locations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/design_file.h"

namespace corvane::services {
namespace {

// The project's rows of b.vhd are those of an older text of it.
ScopeTable projectTable() {
  auto row = [](const char* file, const char* key, int64_t line) {
    return ScopeTableRow{RowFile(file), key, ScopeRow{line, {}, false, true}};
  };
  return ScopeTable().withRows({row("a.vhd", "e", 1), row("b.vhd", "e", 5), row("c.vhd", "e", 2),
                                row("b.vhd", "pkg", 1), row("b.vhd", "gone", 9)});
}

const char* const kOpenText =
    "-- moved down\n"                // 1
    "package pkg is\n"               // 2
    "  constant k : bit := '0';\n"   // 3
    "  type t is (x);\n"             // 4
    "end package;\n"                 // 5
    "entity e is\n"                  // 6
    "end entity;\n"                  // 7
    "entity e is\n"                  // 8
    "end entity;\n";

std::vector<std::string> places(const std::vector<Loc>& locations) {
  std::vector<std::string> out;
  for (const Loc& location : locations) out.push_back(location.locFName + ":" + std::to_string(location.locLine));
  return out;
}

// The open file's rows of a key stand, in the order of its text, where the table's first row of
// that file stood, else after the others; the table's rows of that file are not read.
TEST(OpenTextLocations, TheOpenFilesRowsComeFromItsTextInTheTablesPlace) {
  const ScopeTable table = projectTable();
  const ParseResultPtr parse = parser::runDesignFileParser("b.vhd", kOpenText);
  ASSERT_TRUE(parse->succeeded());
  using V = std::vector<std::string>;
  const std::vector<std::pair<std::string, V>> cases = {
      {"e", V{"a.vhd:1", "b.vhd:6", "b.vhd:8", "c.vhd:2"}},
      {"pkg", V{"b.vhd:2"}},
      {"k", V{"b.vhd:3"}},
      {"t", V{"b.vhd:4"}},
      {"gone", V{}},
      {"x", V{}},  // a literal is no row
  };
  for (const auto& [key, expected] : cases)
    EXPECT_EQ(places(openTextLocations(table, key, parse, &ScopeFileRows::declarations)), expected) << key;
  EXPECT_EQ(places(openTextLocations(table, "e", parse, &ScopeFileRows::references)), (V{"a.vhd:1", "c.vhd:2"}));
  // Without a parse of the text, the table's rows of every file.
  EXPECT_EQ(places(openTextLocations(table, "e", nullptr, &ScopeFileRows::declarations)),
            (V{"a.vhd:1", "b.vhd:5", "c.vhd:2"}));
}

// A filter keeps some rows of either source, and tells whether it dropped any.
TEST(OpenTextLocations, AFilterTellsWhetherItDroppedARow) {
  const ScopeTable table = projectTable();
  const ParseResultPtr parse = parser::runDesignFileParser("b.vhd", kOpenText);
  ASSERT_TRUE(parse->succeeded());
  auto unitsOnly = [](const ScopeRow& row) { return row.designUnit; };
  bool dropped = false;
  EXPECT_EQ(places(openTextLocations(table, "k", parse, &ScopeFileRows::declarations, unitsOnly, &dropped)),
            std::vector<std::string>{});
  EXPECT_TRUE(dropped);
  dropped = false;
  EXPECT_EQ(places(openTextLocations(table, "pkg", parse, &ScopeFileRows::declarations, unitsOnly, &dropped)),
            std::vector<std::string>{"b.vhd:2"});
  EXPECT_FALSE(dropped);
}

}  // namespace
}  // namespace corvane::services
