#pragma once

// A least-recently-used cache bounded both in entries and in the bytes its
// values hold, safe to use from many threads.

#include <cstddef>
#include <functional>
#include <iterator>
#include <limits>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace corvane::services {

inline constexpr std::size_t kUnlimitedBytes = std::numeric_limits<std::size_t>::max();

template <class Key, class Value, class Compare = std::less<Key>>
class LruCache {
 public:
  // At most `capacity` entries whose values hold at most `byteBudget` bytes together.
  explicit LruCache(std::size_t capacity, std::size_t byteBudget = kUnlimitedBytes)
      : capacity_(capacity), byteBudget_(byteBudget) {}

  // The value under the key, which becomes the most recently used entry.
  std::optional<Value> find(const Key& key) {
    std::lock_guard lock(mutex_);
    auto it = index_.find(key);
    if (it == index_.end()) return std::nullopt;
    uses_.splice(uses_.begin(), uses_, it->second);
    return it->second->value;
  }

  // Stores the value, which holds `bytes` bytes, as the most recently used
  // entry, replacing one under the same key; least recently used entries go
  // first until the count and the bytes are within bounds. A value larger
  // than the whole budget is not stored (and one under its key goes): the
  // result is false then.
  bool insert(Key key, Value value, std::size_t bytes = 0) {
    std::vector<Value> dropped;  // freed after the lock is released: a large value takes a while
    std::lock_guard lock(mutex_);
    auto it = index_.find(key);
    if (bytes > byteBudget_ || capacity_ == 0) {
      if (it != index_.end()) dropped.push_back(erase(it));
      return false;
    }
    if (it != index_.end()) {
      dropped.push_back(std::exchange(it->second->value, std::move(value)));
      bytesHeld_ = bytesHeld_ - it->second->bytes + bytes;
      it->second->bytes = bytes;
      uses_.splice(uses_.begin(), uses_, it->second);
    } else {
      uses_.push_front(Entry{key, std::move(value), bytes});
      index_.emplace(std::move(key), uses_.begin());
      bytesHeld_ += bytes;
    }
    dropLeastRecentlyUsed(dropped);
    return true;
  }

  // Records that the value under the key, when it is still `value`, now holds
  // `bytes` bytes, without counting that as a use; then least recently used
  // entries (this one too, when it is the least recently used) go until the
  // bytes are within the budget.
  void reweigh(const Key& key, const Value& value, std::size_t bytes) {
    std::vector<Value> dropped;
    std::lock_guard lock(mutex_);
    auto it = index_.find(key);
    if (it == index_.end() || !(it->second->value == value)) return;
    bytesHeld_ = bytesHeld_ - it->second->bytes + bytes;
    it->second->bytes = bytes;
    if (bytes > byteBudget_) dropped.push_back(erase(it));
    dropLeastRecentlyUsed(dropped);
  }

  // Drops the entries whose keys `drop` holds for.
  template <class Drop>
  void eraseIf(Drop&& drop) {
    std::vector<Value> dropped;
    std::lock_guard lock(mutex_);
    for (auto it = index_.begin(); it != index_.end();) {
      auto next = std::next(it);
      if (drop(it->first)) dropped.push_back(erase(it));
      it = next;
    }
  }

  // Drops least recently used entries until the values hold at most `bytes` bytes together.
  void shrinkTo(std::size_t bytes) {
    std::vector<Value> dropped;
    std::lock_guard lock(mutex_);
    while (!uses_.empty() && bytesHeld_ > bytes) dropped.push_back(erase(index_.find(uses_.back().key)));
  }

  std::size_t size() const {
    std::lock_guard lock(mutex_);
    return index_.size();
  }

  // The bytes the values hold together, as their inserts gave them.
  std::size_t bytesHeld() const {
    std::lock_guard lock(mutex_);
    return bytesHeld_;
  }

  std::size_t capacity() const { return capacity_; }
  std::size_t byteBudget() const { return byteBudget_; }

 private:
  struct Entry {
    Key key;
    Value value;
    std::size_t bytes;
  };
  using Uses = std::list<Entry>;

  Value erase(typename std::map<Key, typename Uses::iterator, Compare>::iterator it) {
    Value value = std::move(it->second->value);
    bytesHeld_ -= it->second->bytes;
    uses_.erase(it->second);
    index_.erase(it);
    return value;
  }

  // The newest entry alone is within both bounds, so it never goes here.
  void dropLeastRecentlyUsed(std::vector<Value>& dropped) {
    while (index_.size() > capacity_ || bytesHeld_ > byteBudget_) {
      dropped.push_back(erase(index_.find(uses_.back().key)));
    }
  }

  const std::size_t capacity_;
  const std::size_t byteBudget_;
  mutable std::mutex mutex_;
  Uses uses_;  // most recently used first
  std::map<Key, typename Uses::iterator, Compare> index_;
  std::size_t bytesHeld_ = 0;
};

}  // namespace corvane::services
