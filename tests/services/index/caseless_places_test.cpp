#include "services/index/caseless_places.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace corvane::services {
namespace {

std::vector<std::size_t> placesOf(std::string_view text, std::string_view word, std::size_t begin = 0,
                                  std::size_t end = std::string_view::npos) {
  std::vector<std::size_t> places;
  appendCaselessPlaces(text, begin, end, word, places);
  return places;
}

// Where a word stands in any case, every place of it, also those that overlap, straddle the blocks
// the text is read in or end the text; only a letter stands for its other case.
TEST(CaselessPlaces, FindsTheWordInAnyCaseWhereverItStands) {
  const std::string far(37, ' ');
  const struct {
    std::string text;
    const char* word;
    std::vector<std::size_t> places;
  } cases[] = {
      {"constant Width : integer := WIDTH;", "width", {9, 28}},
      {"aaaa", "aa", {0, 1, 2}},
      {far + "c590908 " + far + "C590908", "c590908", {37, 82}},
      {std::string(15, ' ') + "Use" + std::string(30, ' ') + "uSE", "use", {15, 48}},
      {"@ ` [ { ^ ~", "`", {2}},
      {"@ ` [ { ^ ~", "[", {4}},
      {"a_b A_B a-b", "a_b", {0, 4}},
      {"\xC3\x9C" "ber ber", "ber", {2, 6}},
      {"x", "xy", {}},
      {"", "x", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(placesOf(c.text, c.word), c.places) << c.text << " / " << c.word;
}

// Each place is one a plain reading of every offset finds, whatever range of the text is asked
// for: a place counts where the word begins in the range, running on past its end.
TEST(CaselessPlaces, ARangeHoldsThePlacesThatBeginInIt) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += (i % 7 == 0 ? "NaMe" : i % 5 == 0 ? "nam" : "x") + std::string(i % 3, ' ');
  std::vector<std::size_t> all;
  for (std::size_t at = 0; at + 4 <= text.size(); ++at) {
    std::string lowered = text.substr(at, 4);
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lowered == "name") all.push_back(at);
  }
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(placesOf(text, "name"), all);
  const std::size_t begin = all[3];
  const std::size_t end = all[20] + 1;
  const std::vector<std::size_t> within(all.begin() + 3, all.begin() + 21);
  EXPECT_EQ(placesOf(text, "name", begin, end), within);
}

}  // namespace
}  // namespace corvane::services
