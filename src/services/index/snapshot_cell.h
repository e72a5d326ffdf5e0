#pragma once

// A shared cell holding the current immutable value of a table set (design
// index, scope tables). Readers take the current snapshot without waiting for
// a writer and keep using it however the cell changes later; writers run one
// at a time, each computing the new value from the newest one, so concurrent
// updates are applied one after the other and none is lost.

#include <atomic>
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

  std::shared_ptr<const T> load() const { return value_.load(std::memory_order_acquire); }

  // Publishes a value built elsewhere (the start-up build).
  void publish(T value) {
    std::lock_guard lock(writer_);
    value_.store(std::make_shared<const T>(std::move(value)), std::memory_order_release);
  }

  // Replaces the value by `next(current)` in one atomic step among writers.
  template <class Next>
  void update(Next&& next) {
    std::lock_guard lock(writer_);
    std::shared_ptr<const T> current = value_.load(std::memory_order_acquire);
    value_.store(std::make_shared<const T>(next(*current)), std::memory_order_release);
  }

 private:
  std::atomic<std::shared_ptr<const T>> value_;
  std::mutex writer_;
};

}  // namespace corvane::services
