#pragma once

// A shared cell holding the current immutable value of a table set (design
// index, scope tables). Readers take the current snapshot without waiting for
// a writer's computation and keep using it however the cell changes later;
// writers run one at a time, each computing the new value from the newest one,
// so concurrent updates are applied one after the other and none is lost.

#include <memory>
#include <mutex>
#include <utility>

namespace corvane::services {

template <class T>
class SnapshotCell {
 public:
  explicit SnapshotCell(T initial = T()) : value_(std::make_shared<const T>(std::move(initial))) {}
  SnapshotCell(const SnapshotCell&) = delete;
  SnapshotCell& operator=(const SnapshotCell&) = delete;

  // The pointer is guarded by a plain mutex held only for a copy or a swap: a reader takes one
  // snapshot per request, so this costs nothing that shows, and every race detector sees the
  // ordering (the library's atomic shared_ptr hides its lock from them).
  std::shared_ptr<const T> load() const {
    std::lock_guard lock(pointer_);
    return value_;
  }

  // Publishes a value built elsewhere (the start-up build).
  void publish(T value) {
    std::lock_guard lock(writer_);
    replace(std::make_shared<const T>(std::move(value)));
  }

  // Replaces the value by `next(current)` in one atomic step among writers.
  template <class Next>
  void update(Next&& next) {
    std::lock_guard lock(writer_);
    const std::shared_ptr<const T> current = load();
    replace(std::make_shared<const T>(next(*current)));
  }

 private:
  // The old value is let go outside the pointer's lock: freeing a large table takes time.
  void replace(std::shared_ptr<const T> next) {
    {
      std::lock_guard lock(pointer_);
      value_.swap(next);
    }
  }

  mutable std::mutex pointer_;
  std::shared_ptr<const T> value_;
  std::mutex writer_;
};

}  // namespace corvane::services
