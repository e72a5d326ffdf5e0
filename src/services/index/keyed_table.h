#pragma once

// The store under the design index and the scope tables: rows taken from
// source files, each with a key and a payload, found by key and dropped file
// by file. Rows come in the order of their files' ranks (FileRank: the order
// of a fresh start), and in the order they were added among rows of equal
// rank (one file's rows; files given no rank, which come first). A table is a value: every operation returns a new
// table sharing all it did not change with the old one, so readers holding
// the old table are never disturbed, and an update costs in proportion to the
// rows it adds or drops (times a logarithm), not to the table.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "services/index/persistent_map.h"
#include "services/index/row_file.h"
#include "services/index/side_by_side_runs.h"
#include "services/project/file_rank.h"
#include "services/threads/parallel_sort.h"
#include "services/threads/work_pool.h"

namespace corvane::services {

template <class K, class V>
struct Row {
  RowFile rowFile;  // the path the row was taken from; compared as exact text
  K rowKey;
  V rowValue;
};

// Where a row stands: its file's rank, then the number it was added under.
struct RowOrder {
  FileRankPtr rank;
  int64_t id = 0;
};

struct RowOrderLess {
  bool operator()(const RowOrder& a, const RowOrder& b) const {
    if (a.rank != b.rank) {
      if (!a.rank || !b.rank) return !a.rank;
      if (*a.rank < *b.rank) return true;
      if (*b.rank < *a.rank) return false;
    }
    return a.id < b.id;
  }
};

template <class K, class V, class Compare = std::less<K>>
class KeyedTable {
 public:
  using TableRow = Row<K, V>;

  // Every row ever inserted counts, deleted ones included: ids are never reused.
  int64_t nextId() const { return nextId_; }
  std::size_t rowCount() const { return rowCount_; }
  // The number of distinct keys with rows.
  std::size_t keyCount() const { return keyIndex_.size(); }

  // The table with the rows added under fresh ids, in list order, all with
  // the rank given (that of their file). Rows of a path that already has rows
  // are added beside them.
  KeyedTable withRows(std::vector<TableRow> rows, FileRankPtr rank = nullptr) const {
    std::vector<std::vector<TableRow>> runs = fileRuns(std::move(rows));
    std::vector<FileRankPtr> ranks(runs.size(), rank);
    return withRuns(std::move(runs), 1, std::move(ranks));
  }

  // The same for the rows of many files at once (the start-up build): the
  // runs joined in order of their ranks (`ranks[i]` that of `runs[i]`; none
  // without ranks), equal ranks in list order, each run kept in its own
  // allocation; sorted and indexed on up to `threads` threads.
  KeyedTable withRuns(std::vector<std::vector<TableRow>> runs, int threads = 1,
                      std::vector<FileRankPtr> ranks = {}) const;

  // The table without every row whose file is `path`.
  KeyedTable withoutFile(const std::string& path) const;

  // The rows whose key equals `key`, in row order. The rows live as long as
  // any table holding them.
  std::vector<const TableRow*> rowsWithKey(const K& key) const {
    std::vector<const TableRow*> rows;
    if (const IdRows* ids = keyIndex_.find(key)) {
      rows.reserve(ids->size());
      ids->forEach([&](const RowOrder&, const RowPtr& row) { rows.push_back(row.get()); });
    }
    return rows;
  }

  // The rows whose file is `path`, in row order.
  std::vector<const TableRow*> rowsOfFile(const std::string& path) const {
    std::vector<const TableRow*> rows;
    if (const auto* found = fileIndex_.find(path)) {
      std::size_t count = 0;
      for (const FileRun& run : **found) count += run.count;
      rows.reserve(count);
      for (const FileRun& run : **found)
        for (std::size_t i = 0; i < run.count; ++i) rows.push_back(run.firstRow.get() + i);
    }
    return rows;
  }

  // The ids of the rows under `key`, in row order.
  std::vector<int64_t> idsOf(const K& key) const {
    std::vector<int64_t> ids;
    if (const IdRows* rows = keyIndex_.find(key))
      rows->forEach([&](const RowOrder& order, const RowPtr&) { ids.push_back(order.id); });
    return ids;
  }

  // f(id, row) for every row: keys in ascending order, each key's rows in row order.
  template <class F>
  void forEachRow(F&& f) const {
    keyIndex_.forEach([&](const K&, const IdRows& rows) {
      rows.forEach([&](const RowOrder& order, const RowPtr& row) { f(order.id, *row); });
    });
  }

  // f(order, row) for every row: keys in ascending order, each key's rows in row order.
  template <class F>
  void forEachOrderedRow(F&& f) const {
    keyIndex_.forEach([&](const K&, const IdRows& rows) {
      rows.forEach([&](const RowOrder& order, const RowPtr& row) { f(order, *row); });
    });
  }

  // Every row, in row order whatever its key.
  std::vector<const TableRow*> rowsInOrder() const {
    std::vector<std::pair<const RowOrder*, const TableRow*>> ordered;
    ordered.reserve(rowCount_);
    keyIndex_.forEach([&](const K&, const IdRows& rows) {
      rows.forEach([&](const RowOrder& order, const RowPtr& row) { ordered.emplace_back(&order, row.get()); });
    });
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return RowOrderLess()(*a.first, *b.first); });
    std::vector<const TableRow*> rows;
    rows.reserve(ordered.size());
    for (const auto& entry : ordered) rows.push_back(entry.second);
    return rows;
  }

  // f(key, first row) for every key from the first one not below `low` on, in ascending order,
  // until f returns false.
  template <class F>
  void forEachKeyFrom(const K& low, F&& f) const {
    keyIndex_.forEachFrom(low, [&](const K& key, const IdRows& rows) { return f(key, **rows.first()); });
  }

  // f(key) for every key with rows, in ascending order.
  template <class F>
  void forEachKey(F&& f) const {
    keyIndex_.forEach([&](const K& key, const IdRows&) { f(key); });
  }

 private:
  using RowPtr = std::shared_ptr<const TableRow>;
  using IdRows = PersistentMap<RowOrder, RowPtr, RowOrderLess>;

  // Rows of one file that follow each other in one allocation under consecutive numbers, as a
  // file's rows come: a file keeps them so, not an order and a pointer for each.
  struct FileRun {
    RowOrder first;   // of the first row; the others' ids follow its id
    RowPtr firstRow;  // the others follow it in its allocation
    std::size_t count;
  };
  using FileRuns = std::vector<FileRun>;

  // A row of a list of runs: its run and its place in it. Rows are sorted and grouped by their
  // places rather than by a copy of each row's order and pointer, which would hold 40 bytes a row
  // beside the table being built.
  struct RunPlace {
    uint32_t run;
    uint32_t offset;
  };
  static const TableRow& rowAt(const FileRuns& runs, RunPlace place) {
    return runs[place.run].firstRow.get()[place.offset];
  }
  static std::pair<RowOrder, RowPtr> numberedRowAt(const FileRuns& runs, RunPlace place) {
    const FileRun& run = runs[place.run];
    return {RowOrder{run.first.rank, run.first.id + static_cast<int64_t>(place.offset)},
            RowPtr(run.firstRow, run.firstRow.get() + place.offset)};
  }

  // The first 16 bytes of a text key as two numbers that order as the bytes do (a shorter key
  // padded with zeros): most comparisons of a sort settle on them without reading the key from
  // its row. Other keys have none.
  using KeyPrefix = std::pair<uint64_t, uint64_t>;
  static KeyPrefix keyPrefix(const K& key) {
    if constexpr (std::is_same_v<K, std::string> && std::is_same_v<Compare, std::less<std::string>>) {
      unsigned char bytes[16] = {};
      std::memcpy(bytes, key.data(), std::min<std::size_t>(key.size(), sizeof bytes));
      KeyPrefix prefix{0, 0};
      for (int i = 0; i < 8; ++i) prefix.first = prefix.first << 8 | bytes[i];
      for (int i = 8; i < 16; ++i) prefix.second = prefix.second << 8 | bytes[i];
      return prefix;
    } else {
      return {0, 0};
    }
  }

  static std::size_t rowCountOf(const FileRuns& runs) {
    std::size_t count = 0;
    for (const FileRun& run : runs) count += run.count;
    return count;
  }

  // A range of positions, [begin, end).
  struct KeyGroup {
    uint32_t begin;
    uint32_t end;
  };

  // Ranges of `order` (places of the rows of `runs`, which come in row order) whose rows share a
  // key; within a range the rows are in row order.
  static std::vector<KeyGroup> keyGroups(const FileRuns& runs, std::vector<RunPlace>& order, int threads = 1) {
    Compare less;
    struct Keyed {
      KeyPrefix prefix;
      const K* key;
      RunPlace place;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(rowCountOf(runs));
    for (std::size_t r = 0; r < runs.size(); ++r) {
      for (std::size_t i = 0; i < runs[r].count; ++i) {
        const K& key = runs[r].firstRow.get()[i].rowKey;
        keyed.push_back({keyPrefix(key), &key, RunPlace{static_cast<uint32_t>(r), static_cast<uint32_t>(i)}});
      }
    }
    auto sameKey = [&](const Keyed& a, const Keyed& b) {
      return a.prefix == b.prefix && !less(*a.key, *b.key) && !less(*b.key, *a.key);
    };
    parallelSort(keyed.begin(), keyed.end(), threads, [&](const Keyed& a, const Keyed& b) {
      if (a.prefix != b.prefix) return a.prefix < b.prefix;
      if (less(*a.key, *b.key)) return true;
      if (less(*b.key, *a.key)) return false;
      if (a.place.run != b.place.run) return a.place.run < b.place.run;
      return a.place.offset < b.place.offset;
    });
    order.clear();
    order.reserve(keyed.size());
    std::vector<KeyGroup> ranges;
    for (std::size_t begin = 0; begin < keyed.size();) {
      std::size_t end = begin + 1;
      while (end < keyed.size() && sameKey(keyed[begin], keyed[end])) ++end;
      ranges.push_back(KeyGroup{static_cast<uint32_t>(begin), static_cast<uint32_t>(end)});
      begin = end;
    }
    for (const Keyed& entry : keyed) order.push_back(entry.place);
    return ranges;
  }

  // The runs numbered in order of their ranks, equal ranks in list order, each cut where its file
  // changes; each run keeps its one allocation. Numbered so, the rows' order is the order of their
  // numbers.
  FileRuns numberedRuns(std::vector<std::vector<TableRow>> runs, std::vector<FileRankPtr> ranks) const {
    ranks.resize(runs.size());
    std::vector<std::size_t> runOrder(runs.size());
    for (std::size_t i = 0; i < runOrder.size(); ++i) runOrder[i] = i;
    std::stable_sort(runOrder.begin(), runOrder.end(), [&](std::size_t a, std::size_t b) {
      return RowOrderLess()({ranks[a], 0}, {ranks[b], 0});
    });
    FileRuns numbered;
    numbered.reserve(static_cast<std::size_t>(
        std::count_if(runs.begin(), runs.end(), [](const auto& run) { return !run.empty(); })));
    int64_t id = nextId_;
    for (std::size_t r : runOrder) {
      if (runs[r].empty()) continue;
      auto shared = std::make_shared<const std::vector<TableRow>>(std::move(runs[r]));
      const TableRow* rows = shared->data();
      for (auto [begin, end] : sameFileRanges(shared->size(), [&](std::size_t i) -> const std::string& { return rows[i].rowFile; }))
        numbered.push_back(FileRun{RowOrder{ranks[r], id + static_cast<int64_t>(begin)}, RowPtr(shared, rows + begin), end - begin});
      id += static_cast<int64_t>(shared->size());
    }
    return numbered;
  }

  // The rows cut where the file changes, so that a file's rows share one allocation. The rows of
  // one file (as a file's update brings them) keep the list's own allocation, not a copy beside it.
  static std::vector<std::vector<TableRow>> fileRuns(std::vector<TableRow> rows) {
    std::vector<std::vector<TableRow>> runs;
    auto ranges = sameFileRanges(rows.size(), [&](std::size_t i) -> const std::string& { return rows[i].rowFile; });
    if (ranges.size() == 1) {
      runs.push_back(std::move(rows));
      return runs;
    }
    for (auto [begin, end] : ranges) {
      runs.emplace_back(std::make_move_iterator(rows.begin() + begin), std::make_move_iterator(rows.begin() + end));
    }
    return runs;
  }

  // The [begin, end) ranges of positions in [0, count) whose consecutive rows share a file.
  template <class FileOf>
  static std::vector<std::pair<std::size_t, std::size_t>> sameFileRanges(std::size_t count, FileOf fileOf) {
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    for (std::size_t begin = 0; begin < count;) {
      std::size_t end = begin + 1;
      while (end < count && fileOf(end) == fileOf(begin)) ++end;
      ranges.emplace_back(begin, end);
      begin = end;
    }
    return ranges;
  }

  // The numbered runs grouped by file, files in ascending order, each file's runs by id. Each run
  // is of one file, so the runs are sorted, not the rows.
  static std::vector<std::pair<std::string, std::shared_ptr<const FileRuns>>> fileGroups(const FileRuns& numbered) {
    std::vector<std::size_t> runs(numbered.size());
    for (std::size_t i = 0; i < runs.size(); ++i) runs[i] = i;
    auto fileOf = [&](std::size_t run) -> const std::string& { return numbered[run].firstRow->rowFile; };
    std::stable_sort(runs.begin(), runs.end(), [&](std::size_t a, std::size_t b) { return fileOf(a) < fileOf(b); });
    std::vector<std::pair<std::string, std::shared_ptr<const FileRuns>>> files;
    for (std::size_t r = 0; r < runs.size();) {
      auto fileRuns = std::make_shared<FileRuns>();
      std::size_t next = r;
      for (; next < runs.size() && fileOf(runs[next]) == fileOf(runs[r]); ++next) fileRuns->push_back(numbered[runs[next]]);
      fileRuns->shrink_to_fit();
      files.emplace_back(fileOf(runs[r]), std::move(fileRuns));
      r = next;
    }
    return files;
  }

  using KeyIndex = PersistentMap<K, IdRows, Compare>;
  using FileIndex = PersistentMap<std::string, std::shared_ptr<const FileRuns>>;

  // Whether `groups` keys change so much of an index of `keys` keys that it is made again in one
  // pass (keyIndexMerged) rather than by a path copied for each key: a large text's rows change
  // hundreds of thousands, nearly every node of the index. Below that the paths cost less memory
  // at once than the list of every key that the pass holds.
  static bool changesMost(std::size_t groups, std::size_t keys) {
    return groups >= (std::size_t{1} << 16) && groups * 16 >= keys;
  }

  // The key index with each group's key (of `order`'s rows of `runs`, groups in ascending key
  // order) bound to `changed(ids, group)`, `ids` the key's rows so far (none for a new key); a key
  // whose rows come out empty goes. Made again in one pass where the groups change most of the
  // index, else key by key.
  template <class Changed>
  KeyIndex keyIndexChanged(const FileRuns& runs, const std::vector<RunPlace>& order, const std::vector<KeyGroup>& groups,
                           Changed changed) const {
    if (changesMost(groups.size(), keyIndex_.size())) return keyIndexMerged(runs, order, groups, changed);
    KeyIndex index = keyIndex_;
    for (KeyGroup group : groups) {
      const K& key = rowAt(runs, order[group.begin]).rowKey;
      const IdRows* old = index.find(key);
      IdRows made = changed(old ? *old : IdRows(), group);
      if (!made.empty()) {
        index = index.set(key, std::move(made));
      } else if (old) {
        index = index.erase(key);
      }
    }
    return index;
  }

  // The same made bottom-up from the index's keys and the groups' merged, in runs side by side.
  template <class Changed>
  KeyIndex keyIndexMerged(const FileRuns& runs, const std::vector<RunPlace>& order, const std::vector<KeyGroup>& groups,
                          Changed changed) const {
    Compare less;
    struct Merged {
      const K* key;
      const IdRows* ids;  // none for a new key
      std::size_t group;  // `kNoGroup` for a key the groups leave as it is
      IdRows made;
    };
    constexpr std::size_t kNoGroup = ~std::size_t{0};
    std::vector<Merged> merged;
    merged.reserve(keyIndex_.size() + groups.size());
    std::size_t next = 0;
    auto groupKey = [&](std::size_t g) -> const K& { return rowAt(runs, order[groups[g].begin]).rowKey; };
    keyIndex_.forEach([&](const K& key, const IdRows& ids) {
      for (; next < groups.size() && less(groupKey(next), key); ++next) merged.push_back({&groupKey(next), nullptr, next, {}});
      const bool grouped = next < groups.size() && !less(key, groupKey(next));
      merged.push_back({&key, &ids, grouped ? next++ : kNoGroup, {}});
    });
    for (; next < groups.size(); ++next) merged.push_back({&groupKey(next), nullptr, next, {}});
    const std::size_t parts = declarationRuns(merged.size());
    gatherRuns(parts, [&](std::size_t k) {
      for (std::size_t i = merged.size() * k / parts; i < merged.size() * (k + 1) / parts; ++i) {
        Merged& entry = merged[i];
        entry.made = entry.group == kNoGroup ? *entry.ids : changed(entry.ids ? *entry.ids : IdRows(), groups[entry.group]);
      }
    });
    std::erase_if(merged, [](const Merged& entry) { return entry.made.empty(); });
    auto pairAt = [&](std::size_t i) { return std::pair<K, IdRows>(*merged[i].key, std::move(merged[i].made)); };
    int depth = 0;
    while ((std::size_t{1} << (depth + 1)) <= parts) ++depth;
    return KeyIndex::fromSortedMadeSideBySide(merged.size(), pairAt, depth, gatherRuns);
  }

  KeyIndex keyIndex_;
  FileIndex fileIndex_;
  int64_t nextId_ = 0;
  std::size_t rowCount_ = 0;
};

template <class K, class V, class Compare>
KeyedTable<K, V, Compare> KeyedTable<K, V, Compare>::withRuns(std::vector<std::vector<TableRow>> runs, int threads,
                                                             std::vector<FileRankPtr> ranks) const {
  const FileRuns numbered = numberedRuns(std::move(runs), std::move(ranks));
  const std::size_t count = rowCountOf(numbered);
  if (count == 0) return *this;
  KeyedTable table = *this;
  table.nextId_ = nextId_ + static_cast<int64_t>(count);
  table.rowCount_ = rowCount_ + count;

  std::vector<RunPlace> order;
  auto byKey = keyGroups(numbered, order, threads);
  if (keyIndex_.empty()) {
    // A whole project inserted at once: each index is built bottom-up in one pass, the
    // keys' own indexes in blocks on the threads, each key copied from its first row as its node is made.
    std::vector<IdRows> keyRows(byKey.size());
    constexpr std::size_t kBlock = 4096;
    WorkPool pool((byKey.size() + kBlock - 1) / kBlock, threads, [&](std::size_t block) {
      for (std::size_t k = block * kBlock; k < std::min(byKey.size(), (block + 1) * kBlock); ++k) {
        const uint32_t begin = byKey[k].begin;
        keyRows[k] = IdRows::fromSortedMade(byKey[k].end - begin,
                                            [&](std::size_t i) { return numberedRowAt(numbered, order[begin + i]); });
      }
    });
    pool.wait();
    table.keyIndex_ = KeyIndex::fromSortedMade(byKey.size(), [&](std::size_t k) {
      return std::pair<K, IdRows>(rowAt(numbered, order[byKey[k].begin]).rowKey, std::move(keyRows[k]));
    });
  } else {
    auto added = [&](IdRows ids, KeyGroup group) {
      for (std::size_t i = group.begin; i < group.end; ++i) {
        auto [rowOrder, row] = numberedRowAt(numbered, order[i]);
        ids = ids.set(rowOrder, std::move(row));
      }
      return ids;
    };
    table.keyIndex_ = keyIndexChanged(numbered, order, byKey, added);
  }

  std::vector<std::pair<std::string, std::shared_ptr<const FileRuns>>> files = fileGroups(numbered);
  if (fileIndex_.empty()) {
    table.fileIndex_ = FileIndex::fromSorted(std::move(files));
  } else {
    for (auto& [file, fileRows] : files) {
      if (const auto* old = table.fileIndex_.find(file)) {
        auto joined = std::make_shared<FileRuns>(**old);
        joined->insert(joined->end(), fileRows->begin(), fileRows->end());
        fileRows = std::move(joined);
      }
      table.fileIndex_ = table.fileIndex_.set(file, std::move(fileRows));
    }
  }
  return table;
}

template <class K, class V, class Compare>
KeyedTable<K, V, Compare> KeyedTable<K, V, Compare>::withoutFile(const std::string& path) const {
  const auto* found = fileIndex_.find(path);
  if (found == nullptr) return *this;
  const FileRuns& fileRuns = **found;
  const std::size_t count = rowCountOf(fileRuns);
  KeyedTable table = *this;
  if (count == rowCount_) {
    // Every row is the file's (a lone open document's): the table left is empty, found without
    // taking each key out of the index.
    table.keyIndex_ = KeyIndex();
    table.fileIndex_ = FileIndex();
    table.rowCount_ = 0;
    return table;
  }
  std::vector<RunPlace> order;
  auto byKey = keyGroups(fileRuns, order);
  auto dropped = [&](IdRows ids, KeyGroup group) {
    for (std::size_t i = group.begin; i < group.end; ++i) ids = ids.erase(numberedRowAt(fileRuns, order[i]).first);
    return ids;
  };
  table.keyIndex_ = keyIndexChanged(fileRuns, order, byKey, dropped);
  table.rowCount_ = rowCount_ - count;
  table.fileIndex_ = fileIndex_.erase(path);
  return table;
}

}  // namespace corvane::services
