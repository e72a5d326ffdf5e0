// An immutable ordered map: updates return new maps sharing nodes with the old, and a node goes
// with the last map that holds it.

#include "services/index/persistent_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace corvane::services {
namespace {

using Map = PersistentMap<int, std::shared_ptr<int>>;

std::vector<int> keysOf(const Map& map) {
  std::vector<int> keys;
  map.forEach([&](int key, const std::shared_ptr<int>&) { keys.push_back(key); });
  return keys;
}

// Every update leaves the map it was made from as it was.
TEST(PersistentMap, UpdatesLeaveTheOldMapAsItWas) {
  std::vector<std::pair<int, std::shared_ptr<int>>> pairs;
  for (int key = 0; key < 100; key += 2) pairs.emplace_back(key, std::make_shared<int>(key));
  const Map evens = Map::fromSorted(pairs);
  Map grown = evens;
  for (int key = 1; key < 100; key += 2) grown = grown.set(key, std::make_shared<int>(key));
  const Map shrunk = grown.erase(50).erase(51).erase(1000);
  ASSERT_EQ(evens.size(), 50u);
  EXPECT_EQ(grown.size(), 100u);
  EXPECT_EQ(shrunk.size(), 98u);
  EXPECT_EQ(evens.find(51), nullptr);
  ASSERT_NE(grown.find(51), nullptr);
  EXPECT_EQ(**grown.find(51), 51);
  EXPECT_EQ(shrunk.find(50), nullptr);
  EXPECT_EQ(**evens.find(50), 50);
  EXPECT_EQ(keysOf(evens).front(), 0);
  EXPECT_EQ(keysOf(grown).size(), 100u);
  std::vector<int> from;
  shrunk.forEachFrom(48, [&](int key, const std::shared_ptr<int>&) {
    from.push_back(key);
    return key < 53;
  });
  EXPECT_EQ(from, (std::vector<int>{48, 49, 52, 53}));
}

// A value lives while some map holds the node it is in, and goes with the last of them, whatever
// the updates and copies between.
TEST(PersistentMap, AValueGoesWithTheLastMapHoldingIt) {
  const auto token = std::make_shared<int>(7);
  {
    Map map;
    for (int key = 0; key < 64; ++key) map = map.set(key, key == 20 ? token : std::make_shared<int>(key));
    const Map copy = map;
    const Map replaced = map.set(20, std::make_shared<int>(0));
    map = map.erase(20);
    EXPECT_EQ(token.use_count(), 2);  // only the copy's node holds it
    EXPECT_EQ(copy.find(20)->get(), token.get());
    EXPECT_NE(replaced.find(20)->get(), token.get());
  }
  EXPECT_EQ(token.use_count(), 1);
}

// A map built as subtrees side by side is the one built in one pass: the same keys in order, each
// found, and updates after it keep it ordered, whatever the count beside the subtrees.
TEST(PersistentMap, ABuildSideBySideIsTheOnePassOne) {
  auto pairAt = [](std::size_t i) { return std::pair<int, std::shared_ptr<int>>(static_cast<int>(2 * i), nullptr); };
  auto inTurn = [](std::size_t parts, const std::function<void(std::size_t)>& make) {
    for (std::size_t k = parts; k-- > 0;) make(k);  // any order: each part is its own
  };
  for (std::size_t count : {0, 1, 2, 3, 7, 8, 9, 31, 100}) {
    for (int depth = 0; depth <= 3; ++depth) {
      const Map whole = Map::fromSortedMade(count, pairAt);
      Map sides = Map::fromSortedMadeSideBySide(count, pairAt, depth, inTurn);
      EXPECT_EQ(keysOf(sides), keysOf(whole)) << count << " at depth " << depth;
      EXPECT_EQ(sides.size(), count);
      for (std::size_t i = 0; i < count; ++i) EXPECT_NE(sides.find(static_cast<int>(2 * i)), nullptr) << i;
      for (int key = 1; key < 40; key += 2) sides = sides.set(key, nullptr);
      const std::vector<int> keys = keysOf(sides);
      EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()) && std::adjacent_find(keys.begin(), keys.end()) == keys.end());
    }
  }
}

}  // namespace
}  // namespace corvane::services
