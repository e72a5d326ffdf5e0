// The table of what a parse's words denote: each declaration's words, in text order, found by the
// declaration's file and line, whatever order the words and declarations came in.

#include "services/queries/parse_occurrences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::services {
namespace {

Loc at(const std::string& file, int64_t line, uint32_t nameLine, uint32_t character) {
  return Loc{file, line, NamePlace{nameLine, character, 1}};
}

// "name line:character -> begins" for each declaration of `file` on `line`.
std::vector<std::string> onLine(const ParseOccurrences& table, const std::string& file, int64_t line) {
  std::vector<std::string> out;
  table.forEachOnLine(file, line, [&](const NamePlace& name, std::span<const uint32_t> begins) {
    std::string shown = std::to_string(name.line) + ":" + std::to_string(name.character) + " ->";
    for (uint32_t begin : begins) shown += " " + std::to_string(begin);
    out.push_back(shown);
  });
  return out;
}

TEST(ParseOccurrences, GiveEachDeclarationsWordsInTextOrderByItsFileAndLine) {
  // Declarations in no order: two on one line of b.vhd, one of a.vhd on the same line number, one
  // whose name's place is not known.
  const std::vector<Loc> denotations{at("b.vhd", 3, 3, 9), at("a.vhd", 3, 3, 2), at("b.vhd", 3, 3, 2),
                                     at("b.vhd", 1, 0, 0)};
  const std::vector<uint32_t> begins{5, 10, 20, 30, 40, 50, 60};
  const std::vector<uint32_t> denoting{0, 2, 0, 1, 3, 2, 0};
  const ParseOccurrences table("f.vhd", TablesIdentity{}, begins, denotations, denoting);
  using V = std::vector<std::string>;
  EXPECT_EQ(onLine(table, "b.vhd", 3), (V{"3:2 -> 10 50", "3:9 -> 5 20 60"}));
  EXPECT_EQ(onLine(table, "a.vhd", 3), (V{"3:2 -> 30"}));
  EXPECT_EQ(onLine(table, "b.vhd", 1), (V{"0:0 -> 40"}));
  EXPECT_EQ(onLine(table, "b.vhd", 2), V{});
  EXPECT_EQ(onLine(table, "c.vhd", 3), V{});
  std::size_t words = 0;
  table.forEachDenoted([&](const std::string&, const ParseOccurrences::Denoted&, std::span<const uint32_t> each) {
    words += each.size();
  });
  EXPECT_EQ(words, begins.size());
}

}  // namespace
}  // namespace corvane::services
