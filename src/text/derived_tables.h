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
  // The table told apart by `key` if it is made; else null, and `beingMade` tells whether a reader
  // is making it now, so that one who needs only a little of it may read that elsewhere rather
  // than wait.
  std::shared_ptr<const void> made(const void* key, bool& beingMade) const;
  // Marks the table of `key`, unless it is made or being made, as being made by the caller, who
  // makes it next with `makeClaimed` (on any thread) or gives it up with `unclaim`: readers that
  // come meanwhile find it being made. True where it was marked.
  bool claim(const void* key) const;
  // Makes the table that `claim` marked with `make`, and keeps it; should `make` throw, the claim
  // is given up, and the next reader makes it.
  void makeClaimed(const void* key, const std::function<std::shared_ptr<const void>()>& make) const;
  void unclaim(const void* key) const;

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
  static bool claimSlot(Table& slot);
  static void keep(Table& slot, const std::shared_ptr<const void>& table);
  static void giveUp(Table& slot);
  // Makes the table of a slot claimed by the caller; gives the claim up should `make` throw.
  static std::shared_ptr<const void> makeInto(Table& slot, const std::function<std::shared_ptr<const void>()>& make);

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
