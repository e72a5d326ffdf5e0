// An immutable ordered map: updates return new maps sharing nodes with the old, and a node goes
// with the last map that holds it.

#include "services/index/persistent_map.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace corvane::services
