#pragma once

// Tables that readers derive from an immutable text, or from what is made of it (a parse), kept
// with it: each made once, when first asked for, and then shared by every reader.

#include <atomic>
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
  // made meanwhile. A thread that works ahead (`WorkingAhead`) never waits: it makes the table
  // itself, and keeps it unless a reader made it meanwhile; no reader waits for it either.
  std::shared_ptr<const void> get(const void* key, const std::function<std::shared_ptr<const void>()>& make) const;
  // Lets the table told apart by `key` go, if it is made: the next reader makes it again, and the
  // readers that hold it keep it meanwhile.
  void release(const void* key) const;

 private:
  // A project keeps hundreds of thousands of tables: their state takes a byte, waited on as a futex.
  enum State : unsigned char { kEmpty, kMaking, kMade };
  struct Table {
    std::atomic<State> state{kEmpty};  // kMaking while a reader makes the table, or work ahead keeps its own
    std::shared_ptr<const void> table;
  };
  // Slots are never dropped: a slot stays where it is for as long as the tables live.
  Table& slotOf(const void* key) const;
  Table* find(const void* key) const;  // under the lock
  // The slot's table, when it is made: read under the lock, which a release takes alone.
  bool madeTable(const Table& slot, std::shared_ptr<const void>& table) const;

  // Read by every word that a references query resolves, on every core: readers share it.
  mutable std::shared_mutex mutex_;
  mutable std::vector<std::pair<const void*, std::unique_ptr<Table>>> tables_;
};

// While one lives, the tables its thread asks for are made as work ahead of the readers: on a
// thread of lower priority, a reader waiting for it would wait for that thread.
class WorkingAhead {
 public:
  WorkingAhead();
  ~WorkingAhead();
  WorkingAhead(const WorkingAhead&) = delete;
  WorkingAhead& operator=(const WorkingAhead&) = delete;

 private:
  bool before_;
};

}  // namespace corvane::text
