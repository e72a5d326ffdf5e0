#pragma once

// The store under the design index and the scope tables: rows taken from
// source files, each with a key and a payload, found by key (oldest first) and
// dropped file by file. A table is a value: every operation returns a new
// table sharing all it did not change with the old one, so readers holding
// the old table are never disturbed, and an update costs in proportion to the
// rows it adds or drops (times a logarithm), not to the table.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "services/index/persistent_map.h"

namespace corvane::services {

template <class K, class V>
struct Row {
  std::string rowFile;  // the path the row was taken from; compared as exact text
  K rowKey;
  V rowValue;
};

template <class K, class V, class Compare = std::less<K>>
class IndexedTable {
 public:
  using TableRow = Row<K, V>;

  // Every row ever inserted counts, deleted ones included: ids are never reused.
  int64_t nextId() const { return nextId_; }
  std::size_t rowCount() const { return rowCount_; }
  // The number of distinct keys with rows.
  std::size_t keyCount() const { return keyIndex_.size(); }

  // The table with the rows added under fresh ids, in list order. Rows of a
  // path that already has rows are added beside them.
  friend IndexedTable tableInsertRows(std::vector<TableRow> rows, const IndexedTable& table) {
    return table.inserted(std::move(rows));
  }

  // The table without every row whose file is `path`.
  friend IndexedTable tableDeleteFile(const std::string& path, const IndexedTable& table) {
    return table.withoutFile(path);
  }

  // The rows whose key equals `key`, oldest insertion first. The rows live as
  // long as any table holding them.
  friend std::vector<const TableRow*> tableLookup(const K& key, const IndexedTable& table) {
    std::vector<const TableRow*> rows;
    if (const IdRows* ids = table.keyIndex_.find(key)) {
      rows.reserve(ids->size());
      ids->forEach([&](int64_t, const RowPtr& row) { rows.push_back(row.get()); });
    }
    return rows;
  }

  // The ids of the rows under `key`, ascending.
  std::vector<int64_t> idsOf(const K& key) const {
    std::vector<int64_t> ids;
    if (const IdRows* rows = keyIndex_.find(key)) rows->forEach([&](int64_t id, const RowPtr&) { ids.push_back(id); });
    return ids;
  }

  // f(id, row) for every row: keys in ascending order, each key's rows by id.
  template <class F>
  void forEachRow(F&& f) const {
    keyIndex_.forEach([&](const K&, const IdRows& rows) {
      rows.forEach([&](int64_t id, const RowPtr& row) { f(id, *row); });
    });
  }

  // f(key) for every key with rows, in ascending order.
  template <class F>
  void forEachKey(F&& f) const {
    keyIndex_.forEach([&](const K& key, const IdRows&) { f(key); });
  }

 private:
  using RowPtr = std::shared_ptr<const TableRow>;
  using IdRows = PersistentMap<int64_t, RowPtr>;
  using FileRows = std::vector<std::pair<int64_t, RowPtr>>;

  // Ranges of `order` (positions into `numbered`) that share a group key, the
  // positions of each range ascending.
  template <class GroupKey, class Less>
  static std::vector<std::pair<std::size_t, std::size_t>> groups(const FileRows& numbered,
                                                                 std::vector<std::size_t>& order, GroupKey groupKey,
                                                                 Less less) {
    order.resize(numbered.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return less(groupKey(*numbered[a].second), groupKey(*numbered[b].second));
    });
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    for (std::size_t begin = 0; begin < order.size();) {
      std::size_t end = begin + 1;
      const auto& first = groupKey(*numbered[order[begin]].second);
      while (end < order.size() && !less(first, groupKey(*numbered[order[end]].second))) ++end;
      ranges.emplace_back(begin, end);
      begin = end;
    }
    return ranges;
  }

  IndexedTable inserted(std::vector<TableRow> rows) const {
    if (rows.empty()) return *this;
    FileRows numbered;
    numbered.reserve(rows.size());
    for (TableRow& row : rows) {
      numbered.emplace_back(nextId_ + static_cast<int64_t>(numbered.size()), std::make_shared<const TableRow>(std::move(row)));
    }
    IndexedTable table = *this;
    table.nextId_ = nextId_ + static_cast<int64_t>(numbered.size());
    table.rowCount_ = rowCount_ + numbered.size();

    std::vector<std::size_t> order;
    auto byKey = groups(numbered, order, [](const TableRow& row) -> const K& { return row.rowKey; }, Compare{});
    if (keyIndex_.empty()) {
      // A whole project inserted at once: each index is built bottom-up in one pass.
      std::vector<std::pair<K, IdRows>> bindings;
      bindings.reserve(byKey.size());
      for (auto [begin, end] : byKey) {
        std::vector<std::pair<int64_t, RowPtr>> ids;
        ids.reserve(end - begin);
        for (std::size_t i = begin; i < end; ++i) ids.push_back(numbered[order[i]]);
        bindings.emplace_back(numbered[order[begin]].second->rowKey, IdRows::fromSorted(std::move(ids)));
      }
      table.keyIndex_ = KeyIndex::fromSorted(std::move(bindings));
    } else {
      for (auto [begin, end] : byKey) {
        const K& key = numbered[order[begin]].second->rowKey;
        const IdRows* old = table.keyIndex_.find(key);
        IdRows ids = old ? *old : IdRows();
        for (std::size_t i = begin; i < end; ++i) ids = ids.set(numbered[order[i]].first, numbered[order[i]].second);
        table.keyIndex_ = table.keyIndex_.set(key, std::move(ids));
      }
    }

    auto byFile = groups(numbered, order, [](const TableRow& row) -> const std::string& { return row.rowFile; },
                         std::less<std::string>{});
    if (fileIndex_.empty()) {
      std::vector<std::pair<std::string, std::shared_ptr<const FileRows>>> bindings;
      bindings.reserve(byFile.size());
      for (auto [begin, end] : byFile) {
        auto fileRows = std::make_shared<FileRows>();
        fileRows->reserve(end - begin);
        for (std::size_t i = begin; i < end; ++i) fileRows->push_back(numbered[order[i]]);
        bindings.emplace_back(numbered[order[begin]].second->rowFile, std::move(fileRows));
      }
      table.fileIndex_ = FileIndex::fromSorted(std::move(bindings));
    } else {
      for (auto [begin, end] : byFile) {
        const std::string& file = numbered[order[begin]].second->rowFile;
        auto fileRows = std::make_shared<FileRows>();
        if (const auto* old = table.fileIndex_.find(file)) *fileRows = **old;
        for (std::size_t i = begin; i < end; ++i) fileRows->push_back(numbered[order[i]]);
        table.fileIndex_ = table.fileIndex_.set(file, std::move(fileRows));
      }
    }
    return table;
  }

  IndexedTable withoutFile(const std::string& path) const {
    const auto* found = fileIndex_.find(path);
    if (found == nullptr) return *this;
    const FileRows& fileRows = **found;
    IndexedTable table = *this;
    std::vector<std::size_t> order;
    auto byKey = groups(fileRows, order, [](const TableRow& row) -> const K& { return row.rowKey; }, Compare{});
    for (auto [begin, end] : byKey) {
      const K& key = fileRows[order[begin]].second->rowKey;
      const IdRows* old = table.keyIndex_.find(key);
      if (old == nullptr) continue;
      IdRows ids = *old;
      for (std::size_t i = begin; i < end; ++i) ids = ids.erase(fileRows[order[i]].first);
      table.keyIndex_ = ids.empty() ? table.keyIndex_.erase(key) : table.keyIndex_.set(key, std::move(ids));
    }
    table.rowCount_ = rowCount_ - fileRows.size();
    table.fileIndex_ = fileIndex_.erase(path);
    return table;
  }

  using KeyIndex = PersistentMap<K, IdRows, Compare>;
  using FileIndex = PersistentMap<std::string, std::shared_ptr<const FileRows>>;

  KeyIndex keyIndex_;
  FileIndex fileIndex_;
  int64_t nextId_ = 0;
  std::size_t rowCount_ = 0;
};

}  // namespace corvane::services
