#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "services/index/keyed_table.h"

namespace corvane::services {
namespace {

using Table = KeyedTable<std::string, int>;
using TRow = Table::TableRow;

// "file:value" of each row found under the key, oldest first.
std::string found(const Table& table, const std::string& key) {
  std::string out;
  for (const TRow* row : table.rowsWithKey(key)) {
    out += (out.empty() ? "" : " ") + row->rowFile.str() + ":" + std::to_string(row->rowValue);
  }
  return out;
}

TEST(KeyedTable, InsertNumbersRowsAndLookupReturnsThemOldestFirst) {
  Table empty;
  EXPECT_EQ(empty.nextId(), 0);
  EXPECT_EQ(found(empty, "x"), "");

  Table two = empty.withRows({{"a", "x", 1}, {"a", "y", 2}});
  EXPECT_EQ(two.nextId(), 2);
  EXPECT_EQ(two.idsOf("x"), std::vector<int64_t>{0});
  Table three = two.withRows({{"b", "x", 3}, {"a", "x", 1}});
  EXPECT_EQ(three.idsOf("x"), (std::vector<int64_t>{0, 2, 3}));
  EXPECT_EQ(found(three, "x"), "a:1 b:3 a:1");  // equal rows are two rows
  EXPECT_EQ(found(three, "y"), "a:2");
  // The older tables are untouched.
  EXPECT_EQ(found(two, "x"), "a:1");
  EXPECT_EQ(found(empty, "x"), "");
  EXPECT_EQ(three.withRows({}).nextId(), 4);
}

TEST(KeyedTable, DeleteFileDropsItsRowsAndIdsAreNeverReused) {
  Table table = Table().withRows({{"A", "k", 1}, {"B", "k", 2}, {"a", "k", 3}, {"A", "only", 4}});
  Table withoutA = table.withoutFile("A");
  EXPECT_EQ(found(withoutA, "k"), "B:2 a:3");  // paths differ by case: two files
  EXPECT_EQ(found(withoutA, "only"), "");
  std::vector<std::string> keys;
  withoutA.forEachKey([&](const std::string& key) { keys.push_back(key); });
  EXPECT_EQ(keys, std::vector<std::string>{"k"});
  EXPECT_EQ(withoutA.nextId(), 4);
  EXPECT_EQ(withoutA.rowCount(), 2u);
  EXPECT_EQ(withoutA.withoutFile("A").rowCount(), 2u);  // a second delete changes nothing
  EXPECT_EQ(table.withoutFile("none").rowCount(), 4u);

  // Deleted and inserted again: the file's rows now come after the others.
  Table again = withoutA.withRows({{"A", "k", 1}});
  EXPECT_EQ(found(again, "k"), "B:2 a:3 A:1");
  EXPECT_EQ(again.idsOf("k"), (std::vector<int64_t>{1, 2, 4}));
  EXPECT_EQ(found(table, "k"), "A:1 B:2 a:3");
}

// A file's rows, however they came (apart, among another file's, in later inserts), are its rows in
// row order, and dropping the file drops each of them.
TEST(KeyedTable, AFilesRowsComeBackInRowOrderAndGoTogether) {
  auto valuesOf = [](const Table& table, const std::string& file) {
    std::vector<int> values;
    for (const TRow* row : table.rowsOfFile(file)) values.push_back(row->rowValue);
    return values;
  };
  const Table first = Table().withRows({{"a", "x", 1}, {"a", "y", 2}, {"b", "x", 3}, {"a", "z", 4}});
  const Table later = first.withRows({{"a", "x", 5}, {"a", "w", 6}});
  EXPECT_EQ(valuesOf(first, "a"), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(valuesOf(later, "a"), (std::vector<int>{1, 2, 4, 5, 6}));
  EXPECT_EQ(valuesOf(later, "b"), std::vector<int>{3});
  EXPECT_EQ(valuesOf(later, "c"), std::vector<int>{});
  const Table without = later.withoutFile("a");
  EXPECT_EQ(found(without, "x"), "b:3");
  for (const char* key : {"y", "z", "w"}) EXPECT_EQ(found(without, key), "") << key;
  EXPECT_EQ(without.rowCount(), 1u);
  EXPECT_EQ(valuesOf(without, "a"), std::vector<int>{});
  EXPECT_EQ(found(later, "x"), "a:1 b:3 a:5");
}

TEST(KeyedTable, ManyFilesStayConsistentThroughUpdates) {
  // Built in one insertion, then updated file by file; compared with the plain expectation.
  std::vector<TRow> rows;
  for (int file = 0; file < 200; ++file) {
    for (int row = 0; row < 5; ++row) rows.push_back({"f" + std::to_string(file), "k" + std::to_string((file + row) % 37), file});
  }
  Table table = Table().withRows(rows);
  for (int file = 0; file < 200; file += 3) {
    table = table.withoutFile("f" + std::to_string(file));
    if (file % 2 == 0) table = table.withRows({{"f" + std::to_string(file), "k0", -file}});
  }
  std::size_t count = 0;
  int64_t lastId = -1;
  std::string lastKey;
  table.forEachRow([&](int64_t id, const TRow& row) {
    if (row.rowKey == lastKey) {
      EXPECT_GT(id, lastId);
    }
    lastKey = row.rowKey;
    lastId = id;
    int file = std::stoi(row.rowFile.str().substr(1));
    if (file % 3 == 0) {
      EXPECT_EQ(row.rowValue, -file);
      EXPECT_EQ(row.rowKey, "k0");
    }
    ++count;
  });
  EXPECT_EQ(count, table.rowCount());
  EXPECT_EQ(count, 200u * 5 - 67 * 5 + 34);
}

// A walk from a key visits the keys not below it in order, each with its oldest row, and stops
// where it is told to, however many keys follow.
TEST(KeyedTable, AWalkFromAKeyStopsWhereItIsTold) {
  std::vector<TRow> rows;
  for (int key = 0; key < 500; ++key) rows.push_back({"f", "k" + std::to_string(1000 + key), key});
  Table table = Table().withRows(rows).withRows({{"g", "k1010", -1}});
  std::vector<std::string> visited;
  table.forEachKeyFrom("k1009x", [&](const std::string& key, const TRow& first) {
    visited.push_back(key + ":" + std::to_string(first.rowValue));
    return key < "k1011";
  });
  EXPECT_EQ(visited, (std::vector<std::string>{"k1010:10", "k1011:11"}));
  visited.clear();
  table.forEachKeyFrom("z", [&](const std::string& key, const TRow&) {
    visited.push_back(key);
    return true;
  });
  EXPECT_TRUE(visited.empty());
  std::size_t all = 0;
  table.forEachKeyFrom("", [&](const std::string&, const TRow&) { return ++all > 0; });
  EXPECT_EQ(all, 500u);
}

// The start-up build sorts and indexes a large insert on several threads, comparing keys first by
// their leading bytes: the table is the one a single thread builds, rows by key in byte order
// (keys alike for 16 bytes and more, keys that are prefixes of others, NUL and high bytes).
TEST(KeyedTable, AStartUpBuildOnThreadsIsTheSingleThreadedOne) {
  const std::vector<std::string> stems = {"", "a", std::string("a\0", 2), "\xff", "\x80x", "b",
                                          "a_shared_prefix_of_many_names_", "a_shared_prefix_of_many_names"};
  std::vector<std::vector<TRow>> runs;
  std::vector<std::pair<std::string, int64_t>> expected;  // (key, id) of every row
  for (int file = 0; file < 700; ++file) {
    std::vector<TRow> run;
    for (int row = 0; row < 30; ++row) {
      int n = file * 30 + row;
      std::string key = stems[n % stems.size()] + (n % 5 == 0 ? "" : std::to_string(n % 9001));
      run.push_back({"f" + std::to_string(file), key, n});
      expected.emplace_back(key, n);
    }
    runs.push_back(std::move(run));
  }
  std::sort(expected.begin(), expected.end());
  auto rowsOf = [](const Table& table) {
    std::vector<std::pair<std::string, int64_t>> rows;
    table.forEachRow([&](int64_t id, const TRow& row) {
      EXPECT_EQ(id, row.rowValue);
      rows.emplace_back(row.rowKey, id);
    });
    return rows;
  };
  Table single = Table().withRuns(runs, 1);
  Table parallel = Table().withRuns(runs, 8);
  EXPECT_EQ(rowsOf(single), expected);
  EXPECT_EQ(rowsOf(parallel), expected);
  EXPECT_EQ(parallel.keyCount(), single.keyCount());
  EXPECT_EQ(found(parallel, "a_shared_prefix_of_many_names_1"), found(single, "a_shared_prefix_of_many_names_1"));
  EXPECT_EQ(parallel.withoutFile("f3").rowCount(), 700u * 30 - 30);
}


// However the rows come (one list of several files' rows, one run of them all, a run per stretch of
// one file) the table is the same: each row under the same id, in the same order by key and by file,
// and a file dropped takes exactly its rows, also when they are all the table has.
TEST(KeyedTable, RowsOfSeveralFilesGiveOneTableHoweverTheyCome) {
  std::vector<TRow> rows;
  for (int n = 0; n < 60; ++n) rows.push_back({n / 7 % 2 ? "b" : (n < 30 ? "a" : "c"), "k" + std::to_string(n % 11), n});
  std::vector<std::vector<TRow>> stretches;
  for (const TRow& row : rows) {
    if (stretches.empty() || stretches.back().back().rowFile.str() != row.rowFile.str()) stretches.emplace_back();
    stretches.back().push_back(row);
  }
  auto shape = [](const Table& table) {
    std::string out = std::to_string(table.rowCount()) + "/" + std::to_string(table.nextId()) + ":";
    table.forEachRow([&](int64_t id, const TRow& row) {
      out += " " + std::to_string(id) + row.rowFile.str() + row.rowKey + "=" + std::to_string(row.rowValue);
    });
    for (const char* file : {"a", "b", "c"}) {
      out += std::string(" |") + file;
      for (const TRow* row : table.rowsOfFile(file)) out += " " + std::to_string(row->rowValue);
    }
    return out;
  };
  const Table listed = Table().withRows(rows);
  const std::vector<Table> others = {Table().withRuns({rows}), Table().withRuns(stretches), Table().withRuns(stretches, 4)};
  for (std::size_t i = 0; i < others.size(); ++i) {
    EXPECT_EQ(shape(others[i]), shape(listed)) << i;
    for (const char* file : {"a", "b", "c"})
      EXPECT_EQ(shape(others[i].withoutFile(file)), shape(listed.withoutFile(file))) << i << file;
  }
  EXPECT_EQ(shape(listed.withoutFile("b").withoutFile("a").withoutFile("c")), "0/60: |a |b |c");
  const Table lone = Table().withRows({{"a", "x", 1}, {"a", "y", 2}});
  const Table emptied = lone.withoutFile("a");
  EXPECT_EQ(emptied.keyCount(), 0u);
  EXPECT_EQ(emptied.withRows({{"a", "x", 3}}).idsOf("x"), std::vector<int64_t>{2});
  EXPECT_EQ(found(lone, "x"), "a:1");
}

// A file that brings or takes rows under most of a table's keys (a large text's) has the key index
// made again in one pass: the table is the one that rows added a few keys at a time give.
TEST(KeyedTable, AFileOfMostKeysChangesTheTableAsAFewKeysAtATimeDo) {
  std::vector<TRow> first;
  for (int i = 0; i < 3000; ++i) first.push_back({"f" + std::to_string(i % 7), "k" + std::to_string(i), i});
  const Table before = Table().withRows(first);
  std::vector<TRow> big;  // old keys and new ones, some twice
  for (int i = 0; i < 100000; ++i) big.push_back({"big", "k" + std::to_string(i * 7 % 75000), -i});
  const Table merged = before.withRows(big);
  Table stepwise = before;
  for (std::size_t at = 0; at < big.size(); at += 4000)
    stepwise = stepwise.withRows(std::vector<TRow>(big.begin() + at, big.begin() + std::min<std::size_t>(at + 4000, big.size())));
  auto seen = [](const Table& table) {
    std::vector<std::string> lines;
    table.forEachKey([&](const std::string& key) { lines.push_back(key + " " + found(table, key)); });
    return lines;
  };
  EXPECT_EQ(seen(merged), seen(stepwise));
  EXPECT_EQ(merged.rowCount(), 103000u);
  EXPECT_EQ(merged.idsOf("k3"), stepwise.idsOf("k3"));
  EXPECT_EQ(merged.rowsOfFile("big").size(), 100000u);
  // Its rows gone again, the table is the one before it: no key of its own is left.
  EXPECT_EQ(seen(merged.withoutFile("big")), seen(before));
  EXPECT_EQ(seen(merged.withoutFile("f3")), seen(stepwise.withoutFile("f3")));
}

}  // namespace
}  // namespace corvane::services
