#pragma once

// The symbols of a declarative part under their name keys, made once and then only read: the
// symbols in one block in key order, the keys in one string, two offsets per key. A part kept with
// its parse may declare hundreds of thousands of names, and a map of lists would spend a node, a
// key string and a block of its own on each. Copies share the one block: the index's row of a
// package and the tables kept with its parse hold the same.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "services/symbols/symbol.h"

namespace corvane::services {

// Symbols as they are gathered, in order, each with its key.
class SymbolRun {
 public:
  void add(std::string_view key, Symbol symbol);
  // Room for `symbols` more, as a part's count of items tells: most items declare one name.
  void reserve(std::size_t symbols);
  // The runs' symbols one after the other, in one block made once.
  static SymbolRun joined(std::vector<SymbolRun> runs);
  std::size_t size() const { return symbols_.size(); }

 private:
  friend class SymbolTable;
  std::vector<Symbol> symbols_;
  std::string keys_;
  std::vector<uint32_t> keyEnds_;  // of each symbol's key in `keys_`
};

class SymbolTable {
 public:
  // One key with its symbols; `first` and `second` as a map's entries name them.
  struct Entry {
    std::string_view first;
    std::span<const Symbol> second;
  };

  class const_iterator {
   public:
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;

    const_iterator() = default;
    const_iterator(const SymbolTable* table, std::size_t at) : table_(table), at_(at) {}

    // The entry is kept in the iterator, so that what `it->second` names lives as long as `it`.
    const Entry& operator*() const {
      current_ = table_->entry(at_);
      return current_;
    }
    const Entry* operator->() const { return &**this; }
    const_iterator& operator++() {
      ++at_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++at_;
      return before;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) {
      return a.table_ == b.table_ && a.at_ == b.at_;
    }

   private:
    const SymbolTable* table_ = nullptr;
    std::size_t at_ = 0;
    mutable Entry current_;
  };

  SymbolTable() = default;
  // Under one key, the symbols in the order they were gathered.
  explicit SymbolTable(SymbolRun run);

  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }
  const_iterator find(std::string_view key) const;
  // The first key not below `key`.
  const_iterator lower_bound(std::string_view key) const;
  bool empty() const { return size() == 0; }
  // Whether `symbol` is one of this table's own symbols (not a copy of one).
  bool holds(const Symbol* symbol) const;
  std::size_t size() const { return kept_ ? kept_->groups.size() - 1 : 0; }  // of keys

 private:
  // Where a key begins in `keys` and where its symbols begin; one more closes the last.
  struct Group {
    uint32_t key;
    uint32_t first;
  };

  struct Kept {
    std::vector<Symbol> symbols;
    std::string keys;
    std::vector<Group> groups;
  };

  std::string_view keyAt(std::size_t at) const {
    const std::vector<Group>& groups = kept_->groups;
    return std::string_view(kept_->keys).substr(groups[at].key, groups[at + 1].key - groups[at].key);
  }
  Entry entry(std::size_t at) const {
    const std::vector<Group>& groups = kept_->groups;
    return {keyAt(at),
            std::span<const Symbol>(kept_->symbols).subspan(groups[at].first, groups[at + 1].first - groups[at].first)};
  }

  std::shared_ptr<const Kept> kept_;  // null where the table is empty
};

// The table of `run` to keep, shared: one table for every empty run, as most of a project's
// regions declare nothing.
std::shared_ptr<const SymbolTable> sharedTable(SymbolRun run);

}  // namespace corvane::services
