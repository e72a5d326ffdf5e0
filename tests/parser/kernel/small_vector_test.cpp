/*
 * Checks that a SmallVector keeps its items in order below, at and beyond its inline size, reading
 * them back through an arena copy.
 */
#include "parser/kernel/small_vector.h"

#include <gtest/gtest.h>

#include "syntax/arena.h"

namespace corvane::parser {
namespace {

TEST(SmallVector, KeepsItemsInOrderWhenGrowingPastItsInlineBuffer) {
  for (int count : {0, 1, 3, 4, 5, 100}) {
    SmallVector<int, 4> list;
    for (int i = 0; i < count; ++i) list.push_back(i * 7);
    ASSERT_EQ(list.size(), static_cast<size_t>(count));
    syntax::Arena arena;
    const auto copy = arena.copyList(list);
    ASSERT_EQ(copy.size(), static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) EXPECT_EQ(copy[i], i * 7) << count;
  }
  // Three items exceed the inline size of two, so construction from a list must grow as well.
  SmallVector<int, 2> seeded{1, 2, 3};
  EXPECT_EQ(seeded.back(), 3);
  EXPECT_EQ(seeded[0], 1);
}

}  // namespace
}  // namespace corvane::parser
