#include "services/denotation/scopes/request_resolution.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/cache/request_parses.h"
#include "services/queries/served_queries.h"
#include "services/temp_dir.h"

namespace corvane::services {
namespace {

// A hover that comes while the tables of the units' parts are made after the lint answers as it
// does once they are made, reading the names it needs alone rather than wait for the tables.
TEST(UnitPartSymbols, AHoverWhileThePartsAreMadeAnswersAsAfter) {
  testing::TempDir dir;
  ServedProject served(dir.path());
  served.query.parses = std::make_shared<RequestParses>(SourceKeys(dir.path()));
  Database index;
  const std::string text = R"(package p is
  type state_t is (idle, run);
  constant width : integer := 8;
  constant limit : integer := width + 1;
  function f(x : integer) return integer;
  function f(x : bit) return bit;
end package;
)";
  const std::string file = dir / "p.vhd";
  const ParseResultPtr parse = served.query.parses->parseAsLatest(file, std::make_shared<const std::string>(text));
  ASSERT_TRUE(parse->succeeded());
  const auto& items = std::get<syntax::PackageTop>(parse->designFile[0].value.designUnit.value).package.packageDecls;
  // Cursor places: a constant's use, its declaration, an overloaded function, an enumeration literal.
  const std::vector<std::pair<int64_t, int64_t>> places = {{3, 31}, {2, 12}, {4, 11}, {1, 20}};
  std::optional<UnitPartSymbols> parts(std::in_place, *parse);
  auto during = std::async(std::launch::async, [&] {
    std::vector<std::optional<std::string>> answers;
    for (const auto& [line, column] : places)
      answers.push_back(testing::servedHover(served, index, RequestLocation{file, text, line, column}));
    return answers;
  });
  // Were the hover to wait for the tables, it would wait for ever: they are made only after it.
  const bool answered = during.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
  bool beingMade = false;
  EXPECT_EQ(parse->derivedIfMade(&items, beingMade), nullptr);
  EXPECT_TRUE(beingMade);
  parts->make();
  parts.reset();
  ASSERT_TRUE(answered) << "the hover waited for the part's table";
  const std::vector<std::optional<std::string>> before = during.get();
  EXPECT_NE(parse->derivedIfMade(&items, beingMade), nullptr);
  for (std::size_t i = 0; i < places.size(); ++i) {
    const std::optional<std::string> after =
        testing::servedHover(served, index, RequestLocation{file, text, places[i].first, places[i].second});
    ASSERT_TRUE(after.has_value()) << i;
    EXPECT_EQ(before[i], after) << i;
  }
  EXPECT_NE(before[2]->find("other overload"), std::string::npos);
}

}  // namespace
}  // namespace corvane::services
