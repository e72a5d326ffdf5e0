#include "text/derived_tables.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <thread>

namespace corvane::text {
namespace {

std::shared_ptr<const void> tableOf(int value) { return std::make_shared<const int>(value); }
int valueOf(const std::shared_ptr<const void>& table) { return *std::static_pointer_cast<const int>(table); }

constexpr char kKey = 0;

// While a reader makes a table, work ahead asking for it makes its own and goes on, and the
// reader's is the one kept: were work ahead to wait, it would never be let go and this would hang.
TEST(DerivedTables, WorkAheadDoesNotWaitForAReaderMakingTheTable) {
  DerivedTables tables;
  std::promise<void> readerMaking;
  std::promise<void> aheadDone;
  std::thread reader([&] {
    tables.get(&kKey, [&] {
      readerMaking.set_value();
      aheadDone.get_future().wait();
      return tableOf(1);
    });
  });
  readerMaking.get_future().wait();
  std::shared_ptr<const void> ahead;
  {
    const WorkingAhead working;
    ahead = tables.get(&kKey, [] { return tableOf(2); });
  }
  aheadDone.set_value();
  reader.join();
  EXPECT_EQ(valueOf(ahead), 2);
  EXPECT_EQ(valueOf(tables.get(&kKey, [] { return tableOf(3); })), 1);
}

// While work ahead makes a table, a reader asking for it makes it at once, and the work ahead then
// keeps the reader's: the reader never waits for a thread that may run far below it.
TEST(DerivedTables, AReaderDoesNotWaitForWorkAheadMakingTheTable) {
  DerivedTables tables;
  std::promise<void> aheadMaking;
  std::promise<void> readerDone;
  std::shared_ptr<const void> ahead;
  std::thread worker([&] {
    const WorkingAhead working;
    ahead = tables.get(&kKey, [&] {
      aheadMaking.set_value();
      readerDone.get_future().wait();
      return tableOf(1);
    });
  });
  aheadMaking.get_future().wait();
  const std::shared_ptr<const void> read = tables.get(&kKey, [] { return tableOf(2); });
  readerDone.set_value();
  worker.join();
  EXPECT_EQ(valueOf(read), 2);
  EXPECT_EQ(valueOf(ahead), 2);
}

// What work ahead makes is kept for the readers after it, the tables it asks for inside another's
// making too; a table that throws is made by the next reader.
TEST(DerivedTables, WorkAheadKeepsWhatItMakes) {
  DerivedTables tables;
  constexpr char kInner = 0;
  {
    const WorkingAhead working;
    tables.get(&kKey, [&] { return tableOf(valueOf(tables.get(&kInner, [] { return tableOf(4); })) + 1); });
  }
  EXPECT_EQ(valueOf(tables.get(&kKey, [] { return tableOf(0); })), 5);
  EXPECT_EQ(valueOf(tables.get(&kInner, [] { return tableOf(0); })), 4);

  constexpr char kThrows = 0;
  EXPECT_THROW(tables.get(&kThrows, []() -> std::shared_ptr<const void> { throw std::runtime_error("no"); }),
               std::runtime_error);
  EXPECT_EQ(valueOf(tables.get(&kThrows, [] { return tableOf(6); })), 6);
}

// A table let go is made again by the next reader; a reader that holds it keeps it, and a table
// never made, or of another key, is left as it is.
TEST(DerivedTables, ATableLetGoIsMadeAgainByTheNextReader) {
  DerivedTables tables;
  constexpr char kOther = 0;
  const std::shared_ptr<const void> held = tables.get(&kKey, [] { return tableOf(1); });
  tables.get(&kOther, [] { return tableOf(2); });
  tables.release(&kKey);
  tables.release(&kKey);
  EXPECT_EQ(valueOf(held), 1);
  EXPECT_EQ(valueOf(tables.get(&kKey, [] { return tableOf(3); })), 3);
  EXPECT_EQ(valueOf(tables.get(&kKey, [] { return tableOf(4); })), 3);
  EXPECT_EQ(valueOf(tables.get(&kOther, [] { return tableOf(5); })), 2);
}

// A claimed table is being made from the claim on: a reader that asks for it waits for the claimer
// to make it, and one that only looks finds it being made; given up, the next reader makes it.
TEST(DerivedTables, AClaimedTableIsBeingMadeUntilItsClaimerMakesOrGivesItUp) {
  DerivedTables tables;
  bool beingMade = false;
  EXPECT_EQ(tables.made(&kKey, beingMade), nullptr);
  EXPECT_FALSE(beingMade);
  ASSERT_TRUE(tables.claim(&kKey));
  EXPECT_FALSE(tables.claim(&kKey));
  EXPECT_EQ(tables.made(&kKey, beingMade), nullptr);
  EXPECT_TRUE(beingMade);
  std::promise<void> asking;
  auto read = std::async(std::launch::async, [&] {
    asking.set_value();
    return valueOf(tables.get(&kKey, [] { return tableOf(2); }));
  });
  asking.get_future().wait();
  tables.makeClaimed(&kKey, [] { return tableOf(1); });
  EXPECT_EQ(read.get(), 1);
  EXPECT_EQ(valueOf(tables.made(&kKey, beingMade)), 1);
  EXPECT_FALSE(beingMade);
  EXPECT_FALSE(tables.claim(&kKey));

  constexpr char kGivenUp = 0;
  ASSERT_TRUE(tables.claim(&kGivenUp));
  tables.unclaim(&kGivenUp);
  EXPECT_EQ(valueOf(tables.get(&kGivenUp, [] { return tableOf(3); })), 3);
  constexpr char kThrows = 0;
  ASSERT_TRUE(tables.claim(&kThrows));
  EXPECT_THROW(tables.makeClaimed(&kThrows, []() -> std::shared_ptr<const void> { throw std::runtime_error("no"); }),
               std::runtime_error);
  EXPECT_EQ(valueOf(tables.get(&kThrows, [] { return tableOf(4); })), 4);
}

}  // namespace
}  // namespace corvane::text
