#pragma once

// Gathering (key, value) pairs into an ordered map from each key to its values.

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace corvane::services {

// Each key's values come newest first: the reverse of their order in
// `pairs`, in front of the values `start` already holds for the key. Values
// are neither merged nor deduplicated.
template <class Key, class Value, class Compare = std::less<Key>>
std::map<Key, std::vector<Value>, Compare> mapFoldHelper(std::vector<std::pair<Key, Value>> pairs,
                                                        std::map<Key, std::vector<Value>, Compare> start = {}) {
  std::map<Key, std::vector<Value>, Compare> fresh;
  for (auto& [key, value] : pairs) fresh[std::move(key)].push_back(std::move(value));
  for (auto& [key, values] : fresh) {
    std::reverse(values.begin(), values.end());
    auto old = start.find(key);
    if (old != start.end()) {
      values.insert(values.end(), std::make_move_iterator(old->second.begin()),
                    std::make_move_iterator(old->second.end()));
      start.erase(old);
    }
  }
  fresh.merge(start);
  return fresh;
}

}  // namespace corvane::services
