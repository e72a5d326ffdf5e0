#pragma once

// A least-recently-used cache of fixed capacity, safe to use from many threads.

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace corvane::services {

template <class Key, class Value, class Compare = std::less<Key>>
class LruCache {
 public:
  explicit LruCache(std::size_t capacity) : capacity_(capacity) {}

  // The value under the key, which becomes the most recently used entry.
  std::optional<Value> find(const Key& key) {
    std::lock_guard lock(mutex_);
    auto it = index_.find(key);
    if (it == index_.end()) return std::nullopt;
    uses_.splice(uses_.begin(), uses_, it->second);
    return it->second->second;
  }

  // Stores the value as the most recently used entry, replacing one under the
  // same key; a full cache first drops its least recently used entry.
  void insert(Key key, Value value) {
    std::lock_guard lock(mutex_);
    if (auto it = index_.find(key); it != index_.end()) {
      it->second->second = std::move(value);
      uses_.splice(uses_.begin(), uses_, it->second);
      return;
    }
    if (capacity_ == 0) return;
    if (index_.size() >= capacity_) {
      index_.erase(uses_.back().first);
      uses_.pop_back();
    }
    uses_.emplace_front(key, std::move(value));
    index_.emplace(std::move(key), uses_.begin());
  }

  std::size_t size() const {
    std::lock_guard lock(mutex_);
    return index_.size();
  }

  std::size_t capacity() const { return capacity_; }

 private:
  using Uses = std::list<std::pair<Key, Value>>;

  const std::size_t capacity_;
  mutable std::mutex mutex_;
  Uses uses_;  // most recently used first
  std::map<Key, typename Uses::iterator, Compare> index_;
};

}  // namespace corvane::services
