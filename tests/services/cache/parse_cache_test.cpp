#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "services/cache/lru_cache.h"
#include "services/cache/parse_cache.h"
#include "services/cache/text_parse_cache.h"
#include "services/parsed_units.h"
#include "services/temp_dir.h"

namespace corvane::services {
namespace {

// A parse whose result shows what it was given, and that counts its calls.
struct CountingParse {
  std::atomic<int>* calls;
  std::string operator()(const std::string& file, const std::string& text) const {
    ++*calls;
    return file + ":" + text;
  }
};

TEST(LruCache, EvictsTheLeastRecentlyUsed) {
  LruCache<int, int> cache(100);
  for (int key = 1; key <= 101; ++key) cache.insert(key, key * 10);
  EXPECT_EQ(cache.size(), 100u);
  EXPECT_FALSE(cache.find(1).has_value());
  EXPECT_EQ(cache.find(2), 20);

  // A hit refreshes: after 2..101 and a hit on 2, inserting 102 drops 3.
  cache.insert(102, 1020);
  EXPECT_EQ(cache.find(2), 20);
  EXPECT_FALSE(cache.find(3).has_value());
}

TEST(LruCache, HitRefreshesItsEntry) {
  LruCache<int, int> cache(100);
  for (int key = 1; key <= 100; ++key) cache.insert(key, key);
  EXPECT_EQ(cache.find(1), 1);
  cache.insert(101, 101);
  EXPECT_EQ(cache.find(1), 1);
  EXPECT_FALSE(cache.find(2).has_value());
}

TEST(LruCache, BytesAndCountBoundTogetherLeastRecentlyUsedFirst) {
  LruCache<char, int> cache(3, 100);
  EXPECT_TRUE(cache.insert('a', 1, 40));
  EXPECT_TRUE(cache.insert('b', 2, 40));
  EXPECT_EQ(cache.find('a'), 1);
  EXPECT_TRUE(cache.insert('c', 3, 40));  // 120 bytes: b, the least recently used, goes
  EXPECT_FALSE(cache.find('b').has_value());
  EXPECT_EQ(cache.bytesHeld(), 80u);

  EXPECT_TRUE(cache.insert('d', 4, 1));
  EXPECT_TRUE(cache.insert('e', 5, 1));  // four entries: the count drops a
  EXPECT_FALSE(cache.find('a').has_value());
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_EQ(cache.bytesHeld(), 42u);

  EXPECT_TRUE(cache.insert('f', 6, 100));  // room for it alone
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.find('f'), 6);
  EXPECT_EQ(cache.bytesHeld(), 100u);

  // Replacing a value counts its new size, not both.
  EXPECT_TRUE(cache.insert('f', 7, 30));
  EXPECT_EQ(cache.bytesHeld(), 30u);
}

TEST(LruCache, ValueLargerThanTheBudgetIsNotStored) {
  LruCache<char, int> cache(100, 100);
  cache.insert('a', 1, 60);
  cache.insert('b', 2, 30);
  EXPECT_FALSE(cache.insert('c', 3, 101));
  EXPECT_FALSE(cache.find('c').has_value());
  EXPECT_EQ(cache.size(), 2u);  // nothing made room for it in vain
  // One under the same key is stale: it goes.
  EXPECT_FALSE(cache.insert('a', 4, 101));
  EXPECT_FALSE(cache.find('a').has_value());
  EXPECT_EQ(cache.find('b'), 2);
  EXPECT_EQ(cache.bytesHeld(), 30u);
}

TEST(LruCache, ReweighKeepsTheOrderOfUseAndDropsTheLeastRecentlyUsed) {
  LruCache<char, int> cache(100, 100);
  cache.insert('a', 1, 10);
  cache.insert('b', 2, 10);
  cache.insert('c', 3, 10);
  cache.reweigh('b', 99, 90);  // another value under b now: nothing changes
  EXPECT_EQ(cache.bytesHeld(), 30u);
  cache.reweigh('c', 3, 85);  // 105 bytes: a goes, c stays the most recently used
  EXPECT_FALSE(cache.find('a').has_value());
  EXPECT_EQ(cache.bytesHeld(), 95u);
  cache.reweigh('b', 2, 20);  // b is the least recently used: it goes itself
  EXPECT_FALSE(cache.find('b').has_value());
  EXPECT_EQ(cache.find('c'), 3);
  cache.reweigh('c', 3, 101);
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(cache.bytesHeld(), 0u);
}

TEST(LruCache, EraseIfDropsTheKeysNamedAndShrinkToTheLeastRecentlyUsed) {
  LruCache<char, int> cache(100, 100);
  for (char key : {'a', 'b', 'c', 'd'}) cache.insert(key, key, 10);
  cache.find('a');  // b is now the least recently used
  cache.eraseIf([](char key) { return key == 'c'; });
  EXPECT_FALSE(cache.find('c').has_value());
  EXPECT_EQ(cache.bytesHeld(), 30u);
  cache.shrinkTo(25);
  EXPECT_FALSE(cache.find('b').has_value());
  EXPECT_EQ(cache.size(), 2u);
  cache.shrinkTo(0);
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(cache.bytesHeld(), 0u);
}

TEST(TextParseCache, SameTextOnceDifferentPathsAndTextsApart) {
  testing::TempDir dir;
  std::atomic<int> calls = 0;
  TextParseCache<std::string> cache(dir.inside([] { return SourceKeys("."); }));
  CountingParse parse{&calls};
  EXPECT_EQ(cache.parseCached("a.vhd", "entity e is end;", parse), "a.vhd:entity e is end;");
  EXPECT_EQ(cache.parseCached("a.vhd", "entity e is end;", parse), "a.vhd:entity e is end;");
  EXPECT_EQ(calls, 1);

  // One file under several spellings is one entry, held under one key.
  EXPECT_EQ(cache.parseCached("./a.vhd", "entity e is end;", parse), "a.vhd:entity e is end;");
  EXPECT_EQ(cache.parseCached(dir / "a.vhd", "entity e is end;", parse), "a.vhd:entity e is end;");
  EXPECT_EQ(calls, 1);

  EXPECT_EQ(cache.parseCached("b.vhd", "entity e is end;", parse), "b.vhd:entity e is end;");
  EXPECT_EQ(cache.parseCached("a.vhd", "", parse), "a.vhd:");
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(cache.size(), 3u);
}

std::uint64_t collidingHash(std::string_view) { return 42; }

TEST(TextParseCache, HashCollisionNeverReturnsAnotherTextsResult) {
  testing::TempDir dir;
  std::atomic<int> calls = 0;
  TextParseCache<std::string, collidingHash> cache(dir.inside([] { return SourceKeys("."); }));
  CountingParse parse{&calls};
  EXPECT_EQ(cache.parseCached("a.vhd", "first", parse), "a.vhd:first");
  EXPECT_EQ(cache.parseCached("a.vhd", "second", parse), "a.vhd:second");
  EXPECT_EQ(cache.parseCached("a.vhd", "second", parse), "a.vhd:second");
  EXPECT_EQ(calls, 2);
}

TEST(TextParseCache, EvictionAfterAHundredTexts) {
  testing::TempDir dir;
  std::atomic<int> calls = 0;
  TextParseCache<std::string> cache(dir.inside([] { return SourceKeys("."); }));
  CountingParse parse{&calls};
  for (int i = 1; i <= 101; ++i) cache.parseCached("f.vhd", std::to_string(i), parse);
  EXPECT_EQ(cache.size(), 100u);
  cache.parseCached("f.vhd", "2", parse);
  EXPECT_EQ(calls, 101);
  cache.parseCached("f.vhd", "1", parse);
  EXPECT_EQ(calls, 102);
}

TEST(TextParseCache, ManyThreadsGetTheirOwnTextsResult) {
  testing::TempDir dir;
  std::atomic<int> calls = 0;
  TextParseCache<std::string> cache(dir.inside([] { return SourceKeys("."); }));
  std::atomic<int> wrong = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      CountingParse parse{&calls};
      for (int i = 0; i < 2000; ++i) {
        std::string file = "f" + std::to_string((i + t) % 150) + ".vhd";
        std::string text = std::to_string(i % 7);
        if (cache.parseCached(file, text, parse) != file + ":" + text) ++wrong;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong, 0);
  EXPECT_LE(cache.size(), 100u);
}

TEST(ParseCache, DesignFileParsedOncePerTextUnderTheFilesKey) {
  testing::TempDir dir;
  std::filesystem::create_directory_symlink(dir.path(), dir / "link");
  ParseCache cache(dir.inside([] { return SourceKeys("."); }));
  const std::string first = "entity e is end;\n";
  ParseResultPtr parsed = parseCached(cache, dir / "a.vhd", first);
  EXPECT_EQ(testing::unitsAndErrors(*parsed), "entity e@1:1");
  EXPECT_EQ(parsed->fileName, "a.vhd");
  dir.inside([&] {
    for (std::string spelling : {"a.vhd", "./a.vhd", "link/a.vhd"}) {
      EXPECT_EQ(parseCached(cache, spelling, first), parsed) << spelling;
    }
  });

  ParseResultPtr changed = parseCached(cache, dir / "a.vhd", first + "entity f is end;\n");
  EXPECT_NE(changed, parsed);
  EXPECT_EQ(testing::unitsAndErrors(*changed), "entity e@1:1, entity f@2:1");
  // The older text stays cached beside the new one; a failed parse is cached too.
  EXPECT_EQ(parseCached(cache, dir / "a.vhd", first), parsed);
  ParseResultPtr failed = parseCached(cache, dir / "a.vhd", "/* never closed");
  EXPECT_EQ(testing::unitsAndErrors(*failed), "fatal@1:16");
  EXPECT_EQ(parseCached(cache, dir / "a.vhd", "/* never closed"), failed);
  EXPECT_EQ(cache.size(), 3u);
}

TEST(ParseCache, BudgetCountsTextAndTreeOnceAndKeepsTheLatestVersions) {
  testing::TempDir dir;
  SourceKeys keys = dir.inside([] { return SourceKeys("."); });
  std::string text;
  for (int i = 0; i < 2000; ++i) text += "entity e" + std::to_string(i) + " is end;\n";
  auto version = [&](int n) { return text + "-- version " + std::to_string(n) + "\n"; };

  ParseCache probe(keys);
  ParseResultPtr parsed = parseCached(probe, "a.vhd", version(0));
  // The text once (the parse keeps it, the cache no copy of its own) and the tree, little beside.
  const std::size_t textAndTree = parsed->text->size() + parsed->arena->reservedBytes();
  const std::size_t entry = probe.bytesHeld();
  EXPECT_GE(entry, textAndTree);
  EXPECT_LT(entry, textAndTree + 4096);

  ParseCache cache(keys, kParseCacheCapacity, 3 * entry + entry / 2);
  std::vector<ParseResultPtr> results;
  for (int n = 1; n <= 4; ++n) results.push_back(parseCached(cache, "a.vhd", version(n)));
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_LE(cache.bytesHeld(), 3 * entry + entry / 2);
  EXPECT_EQ(parseCached(cache, "a.vhd", version(2)), results[1]);  // kept
  EXPECT_NE(parseCached(cache, "a.vhd", version(1)), results[0]);  // the first out
  EXPECT_NE(parseCached(cache, "a.vhd", version(3)), results[2]);  // then the least recently used

  // A parse larger than the whole budget is answered all the same, but not kept.
  ParseCache small(keys, kParseCacheCapacity, entry / 2);
  ParseResultPtr once = parseCached(small, "a.vhd", version(0));
  EXPECT_EQ(testing::unitsAndErrors(*once), testing::unitsAndErrors(*parsed));
  EXPECT_NE(parseCached(small, "a.vhd", version(0)), once);
  EXPECT_EQ(small.size(), 0u);
  EXPECT_EQ(small.bytesHeld(), 0u);
}

}  // namespace
}  // namespace corvane::services
