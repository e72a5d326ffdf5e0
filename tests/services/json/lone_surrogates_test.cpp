#include "services/json/lone_surrogates.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using corvane::services::replaceLoneSurrogateEscapes;

// Lone halves become U+FFFD; pairs, other escapes and text outside strings stay; the repaired
// text reads as JSON.
TEST(LoneSurrogates, OnlyUnpairedHalvesInStringsAreReplaced) {
  struct Case {
    std::string text, repaired;
  };
  const Case cases[] = {
      {R"(["\udcff"])", R"(["\uFFFD"])"},
      {R"(["a\uD800b"])", R"(["a\uFFFDb"])"},
      {R"(["\ud800\udc00"])", R"(["\ud800\udc00"])"},                // a pair
      {R"(["\ud800\ud800\udc00"])", R"(["\uFFFD\ud800\udc00"])"},    // a lone high before a pair
      {R"(["\udc00\ud800"])", R"(["\uFFFD\uFFFD"])"},                // halves in the wrong order
      {R"(["\\udc00"])", R"(["\\udc00"])"},                          // an escaped backslash, then text
      {R"({"\udfff":"\"\udbff"})", R"({"\uFFFD":"\"\uFFFD"})"},      // in keys too, after an escaped quote
      {R"(["\u00e9\u12"])", R"(["\u00e9\u12"])"},                    // no surrogate; a short escape left alone
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(replaceLoneSurrogateEscapes(text), c.text != c.repaired) << c.text;
    EXPECT_EQ(text, c.repaired) << c.text;
  }
  std::string text = R"({"contents":"x\udcffy"})";
  ASSERT_TRUE(replaceLoneSurrogateEscapes(text));
  EXPECT_EQ(nlohmann::json::parse(text).at("contents"), "x\xEF\xBF\xBDy");
}

}  // namespace
