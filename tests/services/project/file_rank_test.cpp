/*
 * Checks the order of files at three levels: walkListsBefore against a real directory search,
 * FileRanking on pairs of ranks, and KeyedTable rows that are kept in rank order. The levels build
 * on each other, since the walk order is the last tie-break of a rank and a rank decides where a
 * file's rows stand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "services/index/keyed_table.h"
#include "services/project/file_rank.h"
#include "services/project/glob_search.h"
#include "services/temp_dir.h"

namespace corvane::services {
namespace {

// The walk's own order is the truth: the paths a search lists, sorted by walkListsBefore, come
// out as the search listed them.
TEST(FileRank, WalkOrderIsTheOrderOfTheSearch) {
  testing::TempDir dir;
  // The names a-b, a.vhd and a/ part at their second character, in '-', '.' and '/', which are
  // neighbours in ASCII; there a plain comparison of whole paths can differ from a walk that goes
  // directory by directory.
  for (const char* path : {"b.vhd", "a/z.vhd", "a/b/c.vhd", "a.vhd", "ab.vhd", "a-b/x.vhd", "a/a.vhd", "Z.vhd",
                           "a/b.vhd", "a/bc/d.vhd", "b/a.vhd"})
    dir.write(path, "");
  std::vector<std::string> listed;
  // Cuts off the directory and the slash after it, leaving paths relative to the root of the
  // search.
  for (std::string& path : globSearch(GlobPattern::compile("**/*.vhd"), dir.path()))
    listed.push_back(path.substr(dir.path().size() + 1));
  std::vector<std::string> sorted = listed;
  // Reversed first, so that the sort has work to do: a comparison that called all paths equal
  // would leave the list backwards.
  std::reverse(sorted.begin(), sorted.end());
  std::stable_sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) { return walkListsBefore(a, b); });
  EXPECT_EQ(sorted, listed);
  EXPECT_FALSE(walkListsBefore("a.vhd", "a.vhd"));
}

TEST(FileRank, LibrariesThenSmallerFilesThenListedLaterFirst) {
  FileRanking ranking(buildLibraryPatterns("/home", {{"lib", {"src/**/*.vhdl", "src/**/*.vhd"}},
                                                     {"alt", {"other/*.vhd"}},
                                                     {"lib", {"more/*.vhd"}}}));
  struct Case {
    const char* why;
    FileRankPtr first;
    FileRankPtr second;
  };
  auto rank = [&](const char* library, const char* key, int size) { return ranking.rankOf(library, key, size); };
  // Each pair ties on the criteria above its own, so only the one named can decide. In "size", 5
  // beats 6 although both files match the same pattern; in "later pattern" the sizes are equal and
  // the second pattern of the entry wins over the first.
  const std::vector<Case> cases = {
      {"library name", rank("alt", "other/x.vhd", 90), rank("lib", "src/a.vhd", 1)},
      {"size", rank("lib", "src/z.vhd", 5), rank("lib", "src/a.vhd", 6)},
      {"later pattern", rank("lib", "src/a.vhd", 5), rank("lib", "src/a.vhdl", 5)},
      {"later entry of the same library", rank("lib", "more/a.vhd", 5), rank("lib", "src/z.vhd", 5)},
      {"later in the walk", rank("lib", "src/sub/a.vhd", 5), rank("lib", "src/z.vhd", 5)},
      {"matching no pattern: last listed", rank("lib", "/elsewhere/a.vhd", 5), rank("lib", "more/a.vhd", 5)},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(*c.first < *c.second) << c.why;
    // Asked both ways round, so that two equal ranks fail too.
    EXPECT_FALSE(*c.second < *c.first) << c.why;
  }
  // A ranking built without patterns gives no rank at all, so callers must expect null.
  EXPECT_EQ(FileRanking().rankOf("lib", "src/a.vhd", 1), nullptr);
}

using Table = KeyedTable<std::string, int>;

std::string files(const Table& table, const std::string& key) {
  std::string out;
  for (const Table::TableRow* row : table.rowsWithKey(key)) out += row->rowFile.str() + std::to_string(row->rowValue) + " ";
  return out;
}

// Rows stand by their file's rank whenever they were added; one file's rows keep their order.
TEST(FileRank, TableRowsStandByTheRankOfTheirFile) {
  FileRanking ranking(buildLibraryPatterns("/home", {{"lib", {"*.vhd"}}}));
  auto rank = [&](const char* key, int size) { return ranking.rankOf("lib", key, size); };
  // The ranks run parallel to the runs, one per file. Size 20 puts b.vhd before a.vhd with 30, and
  // b's rows stay as 1, 2.
  Table table = Table().withRuns({{{"b.vhd", "k", 1}, {"b.vhd", "k", 2}}, {{"a.vhd", "k", 3}}}, 2,
                                {rank("b.vhd", 20), rank("a.vhd", 30)});
  EXPECT_EQ(files(table, "k"), "b.vhd1 b.vhd2 a.vhd3 ");
  // Added last, but its size of 10 is the smallest so far, so its row goes to the front.
  table = table.withRows({{"c.vhd", "k", 4}}, rank("c.vhd", 10));
  EXPECT_EQ(files(table, "k"), "c.vhd4 b.vhd1 b.vhd2 a.vhd3 ");
  // The old row has to go first, or value 3 would remain beside the new 5. With size 1 the file
  // moves from last place to first.
  table = table.withoutFile("a.vhd").withRows({{"a.vhd", "k", 5}}, rank("a.vhd", 1));
  EXPECT_EQ(files(table, "k"), "a.vhd5 c.vhd4 b.vhd1 b.vhd2 ");
  std::string inOrder;
  for (const Table::TableRow* row : table.rowsInOrder()) inOrder += row->rowFile.str() + " ";
  EXPECT_EQ(inOrder, "a.vhd c.vhd b.vhd b.vhd ");
}

}  // namespace
}  // namespace corvane::services
