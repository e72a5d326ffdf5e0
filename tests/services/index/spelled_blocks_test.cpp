#include "services/index/spelled_blocks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "services/index/kept_declarations.h"

namespace corvane::services {
namespace {

// The stretches visited for `word` from `from` on.
std::vector<std::pair<std::size_t, std::size_t>> stretchesOf(const SpelledBlocks& blocks, std::string_view word,
                                                             std::size_t from = 0) {
  std::vector<std::pair<std::size_t, std::size_t>> stretches;
  blocks.forEachStretchHolding(word, from, [&](std::size_t begin, std::size_t end) { stretches.emplace_back(begin, end); });
  return stretches;
}

// A word is found in the stretch it begins in, however it is cased, also where it runs on into the
// next stretch, and in a text long enough to be read in several runs side by side (whose bounds are
// those of stretches); a word the text does not hold is found in none.
TEST(SpelledBlocks, AWordIsFoundInTheStretchItBeginsIn) {
  const std::size_t size = 9u << 20;
  std::string text(size, ' ');
  for (std::size_t at = 0; at + 8 <= size; at += 8) std::memcpy(&text[at], "ab cd;\n ", 8);
  std::vector<std::pair<std::string, std::size_t>> placed;
  for (std::size_t bound = SpelledBlocks::kBlockBytes; bound + 32 < size; bound += SpelledBlocks::kBlockBytes) {
    const std::string word = "Straddle_" + std::to_string(bound / SpelledBlocks::kBlockBytes);
    const std::size_t at = bound - 3;
    text.replace(at - 1, word.size() + 2, " " + word + " ");
    placed.emplace_back(word, at);
  }
  const SpelledBlocks blocks(text);
  for (const auto& [word, at] : placed) {
    std::string key = word;
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bool found = false;
    for (const auto& [begin, end] : stretchesOf(blocks, key)) found = found || (begin <= at && at < end);
    EXPECT_TRUE(found) << word;
    // From the word's own start: the first stretch begins there.
    const auto from = stretchesOf(blocks, key, at);
    ASSERT_FALSE(from.empty()) << word;
    EXPECT_EQ(from.front().first, at) << word;
  }
  EXPECT_TRUE(stretchesOf(blocks, "nowhere").empty());
  EXPECT_EQ(stretchesOf(blocks, "ab").size(), (size + SpelledBlocks::kBlockBytes - 1) / SpelledBlocks::kBlockBytes);
}

// The places of a word that a run holds whole, searched only in the stretches that may hold it, are
// those of the whole text, also where the stretches are many and apart and their bytes are cut into
// runs side by side.
TEST(SpelledBlocks, TheStretchesHoldEveryPlaceOfTheWholeText) {
  const std::size_t size = 20u << 20;
  if (textRuns(size / 2) < 2) GTEST_SKIP() << "one core: the stretches are searched in one run";
  std::string text(size, ' ');
  for (std::size_t at = 0; at + 8 <= size; at += 8) std::memcpy(&text[at], "ab cd;\n ", 8);
  // "Even" begins every other stretch, and runs on into the next from the end of some.
  for (std::size_t block = 0; block * SpelledBlocks::kBlockBytes + 16 < size; block += 2) {
    const std::size_t at = block * SpelledBlocks::kBlockBytes + (block % 3 == 0 ? SpelledBlocks::kBlockBytes - 2 : 40);
    text.replace(at - 1, 6, " EVEN ");
  }
  const SpelledBlocks blocks(text);
  for (const char* word : {"even", "ab", "nowhere"})
    for (std::size_t begin : {std::size_t{0}, std::size_t{12345}, size / 2 + 7})
      EXPECT_EQ(placesSpelling(text, begin, word, &blocks), placesSpelling(text, begin, word)) << word << " " << begin;
}

// A Kelvin sign lower-cases to "k": a key with one cannot be told by the text's bytes after it.
TEST(SpelledBlocks, AKelvinSignAfterTheStartTellsNothingOfAKeyWithAK) {
  const std::string text = "kelvin \xE2\x84\xAA" "elvin kelvin";
  const SpelledBlocks blocks(text);
  EXPECT_TRUE(blocks.kelvinFrom(0));
  EXPECT_TRUE(blocks.kelvinFrom(7));
  EXPECT_FALSE(blocks.kelvinFrom(8));
  EXPECT_FALSE(placesSpelling(text, 0, "kelvin", &blocks).has_value());
  EXPECT_EQ(placesSpelling(text, 0, "elvin", &blocks), (std::vector<std::size_t>{1, 10, 17}));
  EXPECT_EQ(placesSpelling(text, 8, "kelvin", &blocks), (std::vector<std::size_t>{16}));
}

// Only a key of ASCII letters, digits and "_" in lower case is held whole by a run of the text.
TEST(SpelledBlocks, TellsOnlyAKeyARunHoldsWhole) {
  for (const char* key : {"a", "state_t", "c69999", "_x", "9"}) EXPECT_TRUE(SpelledBlocks::tells(key)) << key;
  for (const char* key : {"", "ext id", "a\\\\b", "'x'", "\"+\"", "+", "Abc", "über"})
    EXPECT_FALSE(SpelledBlocks::tells(key)) << key;
}

}  // namespace
}  // namespace corvane::services
