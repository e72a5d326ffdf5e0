#pragma once

// Tables that readers derive from an immutable text, or from what is made of it (a parse), kept
// with it: each made once, when first asked for, and then shared by every reader.

#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <utility>
#include <vector>

namespace corvane::text {

// Safe to share between threads.
class DerivedTables {
 public:
  // The table told apart by `key` (the address of what it is made from), made by `make` when
  // first asked for. A second reader of a table being made waits for it; tables of other keys are
  // made meanwhile.
  std::shared_ptr<const void> get(const void* key, const std::function<std::shared_ptr<const void>()>& make) const;

 private:
  struct Table {
    std::once_flag made;
    std::shared_ptr<const void> table;
  };
  // Read by every word that a references query resolves, on every core: readers share it.
  mutable std::shared_mutex mutex_;
  mutable std::vector<std::pair<const void*, std::shared_ptr<Table>>> tables_;
};

}  // namespace corvane::text
