/*
 * Exercises the caches from the bottom up: the plain LRU map, the text cache keyed by file and
 * text, then the cache of real design file parses. The text cache tests pass in CountingParse,
 * whose result names its input and whose counter tells a hit from a new parse. The last test runs
 * the real parser and compares result pointers instead, since a hit must hand back the very same
 * result.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "parsed_units.h"
#include "services/cache/lru_cache.h"
#include "services/cache/parse_cache.h"
#include "services/cache/text_parse_cache.h"
#include "temp_dir.h"

namespace corvane::services {
namespace {

// A parse whose result shows what it was given, and that counts its calls.
struct CountingParse {
  // A pointer, so that copies of the functor, and the separate ones made in each thread, add to
  // one count.
  std::atomic<int>* calls;
  std::string operator()(const std::string& file, const std::string& text) const {
    ++*calls;
    return file + ":" + text;
  }
};

TEST(LruCache, EvictsTheLeastRecentlyUsed) {
  LruCache<int, int> cache(100);
  // 101 inserts into room for 100 push out exactly one entry, key 1, the oldest.
  for (int key = 1; key <= 101; ++key) cache.insert(key, key * 10);
  EXPECT_EQ(cache.size(), 100u);
  EXPECT_FALSE(cache.find(1).has_value());
  // This lookup is also the hit the next step relies on: it makes 2 the most recently used and
  // leaves 3 as the oldest.
  EXPECT_EQ(cache.find(2), 20);

  // A hit refreshes: after 2..101 and a hit on 2, inserting 102 drops 3.
  cache.insert(102, 1020);
  EXPECT_EQ(cache.find(2), 20);
  EXPECT_FALSE(cache.find(3).has_value());
}

TEST(LruCache, HitRefreshesItsEntry) {
  LruCache<int, int> cache(100);
  for (int key = 1; key <= 100; ++key) cache.insert(key, key);
  // The cache is exactly full here and 1 is next to go; the hit moves it behind the others, so
  // inserting 101 drops 2.
  EXPECT_EQ(cache.find(1), 1);
  cache.insert(101, 101);
  EXPECT_EQ(cache.find(1), 1);
  EXPECT_FALSE(cache.find(2).has_value());
}

TEST(TextParseCache, SameTextOnceDifferentPathsAndTextsApart) {
  testing::TempDir dir;
  std::atomic<int> calls = 0;
  // The keys are built inside dir, so that "." stands for the directory that the absolute spelling
  // dir / "a.vhd" also names.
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
  // An empty text is a text like any other: it is parsed and takes an entry of its own. With a.vhd
  // and b.vhd before it that makes three calls and three entries.
  EXPECT_EQ(cache.parseCached("a.vhd", "", parse), "a.vhd:");
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(cache.size(), 3u);
}

// Gives every text the same hash, so a cache that trusted the hash alone would answer "second"
// with the result for "first".
std::uint64_t collidingHash(std::string_view) { return 42; }

TEST(TextParseCache, HashCollisionNeverReturnsAnotherTextsResult) {
  testing::TempDir dir;
  std::atomic<int> calls = 0;
  TextParseCache<std::string, collidingHash> cache(dir.inside([] { return SourceKeys("."); }));
  CountingParse parse{&calls};
  EXPECT_EQ(cache.parseCached("a.vhd", "first", parse), "a.vhd:first");
  EXPECT_EQ(cache.parseCached("a.vhd", "second", parse), "a.vhd:second");
  // The repeated text must still hit despite the collision, which keeps the count at 2. Whether
  // "first" is still held is left open.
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
  // Text 1 was evicted by text 101, so 2 is the oldest still held and is found without a call.
  // Asking for 1 then has to parse again, the 102nd call.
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
    // t is captured by value because the loop goes on changing it; the rest may be references, as
    // the threads are joined before those locals end.
    threads.emplace_back([&, t] {
      CountingParse parse{&calls};
      for (int i = 0; i < 2000; ++i) {
        // 150 file names against 7 texts give 1050 different pairs, and 2000 rounds take each
        // thread through all of them. That is far more than the 100 entries held, so evictions go
        // on while other threads look up.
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
  // The link points back at dir itself, which makes link/a.vhd another spelling of a.vhd. No a.vhd
  // is written: the text is handed over by the caller.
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
  // The unclosed comment is 15 characters long, and the error stands just past its end, at column
  // 16.
  EXPECT_EQ(testing::unitsAndErrors(*failed), "fatal@1:16");
  EXPECT_EQ(parseCached(cache, dir / "a.vhd", "/* never closed"), failed);
  EXPECT_EQ(cache.size(), 3u);
}

}  // namespace
}  // namespace corvane::services
