#include "services/json/held_json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace corvane::services {
namespace {

using nlohmann::json;

// Compares as an optional of the value would: empty equals only empty, and a held null is a value.
TEST(HeldJson, ComparesAsAnOptionalOfTheValue) {
  const HeldJson empty;
  const HeldJson null(json(nullptr));
  const HeldJson text(json("x"));
  EXPECT_FALSE(empty);
  EXPECT_TRUE(null);
  EXPECT_EQ(empty, HeldJson(std::nullopt));
  EXPECT_NE(empty, null);
  EXPECT_NE(null, text);
  EXPECT_EQ(text, HeldJson(json("x")));
}

// A copy holds a value of its own: changing the original's holder leaves the copy as it was.
TEST(HeldJson, CopiesHoldTheirOwnValue) {
  HeldJson original(json{{"a", 1}});
  HeldJson copy = original;
  original = HeldJson(json{{"a", 2}});
  EXPECT_EQ((*copy)["a"], 1);
  const HeldJson& same = copy;
  copy = same;
  EXPECT_EQ((*copy)["a"], 1);
  HeldJson moved = std::move(original);
  EXPECT_EQ(moved->at("a"), 2);
  copy = HeldJson();
  EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace corvane::services
