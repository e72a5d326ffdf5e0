#pragma once

// What the names visible in one design unit of a parse are before the regions around a cursor
// (its use clauses' packages, its own declarations, its entity's interface): the same for every
// word of the unit. A request that resolves many words keeps them here, made once per unit, for
// as long as the request lasts: the tables they were made against do not change meanwhile.

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "parser/parse_result.h"

namespace corvane::services {

// Safe to share between threads.
class UnitScopeMemo {
 public:
  using Made = std::shared_ptr<const void>;
  // What `make` made for the units `units` of `parse` (once, whoever else asks meanwhile).
  Made get(const std::shared_ptr<const parser::ParseResult>& parse, std::vector<const void*> units,
           const std::function<Made()>& make);

 private:
  struct Entry {
    std::once_flag once;
    Made made;
    std::shared_ptr<const parser::ParseResult> parse;  // keeps the key's address from being reused
  };
  // Apart by parse, so that the threads resolving the words of different files seldom wait.
  struct Shard {
    std::mutex mutex;
    std::map<std::pair<const void*, std::vector<const void*>>, std::shared_ptr<Entry>> entries;
  };
  static constexpr std::size_t kShards = 64;
  std::array<Shard, kShards> shards_;
};

}  // namespace corvane::services
