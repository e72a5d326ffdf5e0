// The record of how the model's tables changed: an update is let go only once the tables every
// table is found against reflect it.
#include "services/model/tables_change.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "parser/design_file.h"
#include "services/cursor/word_places.h"

namespace corvane::services {
namespace {

ParseResultPtr package(const std::string& file, const std::string& constant) {
  return parser::runDesignFileParser(file, "package " + constant + "_p is\n  constant " + constant +
                                               " : bit := '0';\nend package;\n");
}

bool holds(const TablesChange& change, const std::string& key) {
  return std::binary_search(change.keys.begin(), change.keys.end(), WordPlaces::hashOfKey(key));
}

TEST(TablesChange, RebasedLetsGoOnlyTheUpdatesMarkedApplied) {
  TablesChange change;
  const ParseResultPtr a = package("a.vhd", "alpha");
  const ParseResultPtr b = package("b.vhd", "beta");
  ASSERT_TRUE(change.record("a.vhd", nullptr, a));
  ASSERT_TRUE(change.record("b.vhd", nullptr, b));
  EXPECT_FALSE(change.record("b.vhd", b, package("b.vhd", "beta")));  // the same text changes nothing
  change.markApplied("a.vhd", a.get());
  change.markApplied("b.vhd", nullptr);  // not the update recorded: b's rows did not go
  const TablesChange reflected = change;
  const ParseResultPtr c = package("c.vhd", "gamma");
  ASSERT_TRUE(change.record("c.vhd", nullptr, c));
  change.markApplied("c.vhd", c.get());  // after `reflected` was taken: its tables may not reflect it

  const TablesChange rebased = change.rebased(reflected, 3);
  EXPECT_FALSE(holds(rebased, "alpha"));
  EXPECT_TRUE(holds(rebased, "beta"));
  EXPECT_TRUE(holds(rebased, "gamma"));
  EXPECT_EQ(rebased.files, (std::vector<std::string>{"b.vhd", "c.vhd"}));
  EXPECT_EQ(rebased.steps.size(), 2u);
  EXPECT_EQ(rebased.updates, 3u);
  EXPECT_EQ(rebased.floor, 3u);
}

}  // namespace
}  // namespace corvane::services
