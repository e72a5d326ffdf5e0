#pragma once

// A value derived from an immutable snapshot (an index, a list made from
// one), made once per snapshot and shared by every reader of that snapshot.

#include <memory>
#include <mutex>

namespace corvane::services {

template <class Source, class Derived>
class SnapshotDerived {
 public:
  // The value derived from `source`: the kept one when it was made from the
  // same snapshot, else `make(*source)`, kept in its place. Readers of one
  // snapshot wait for a single making of it. Safe to share between threads.
  template <class Make>
  std::shared_ptr<const Derived> of(const std::shared_ptr<const Source>& source, Make&& make) {
    std::lock_guard lock(mutex_);
    // The same owner is the same snapshot: the weak reference keeps its control block from being reused.
    bool same = derived_ && !source_.owner_before(source) && !source.owner_before(source_);
    if (!same) {
      derived_ = std::make_shared<const Derived>(make(*source));
      source_ = source;
    }
    return derived_;
  }

 private:
  std::mutex mutex_;
  std::weak_ptr<const Source> source_;  // identifies the snapshot without keeping it alive
  std::shared_ptr<const Derived> derived_;
};

}  // namespace corvane::services
