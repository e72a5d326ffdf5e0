#include "services/queries/words_spelled.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/index/spelled_blocks.h"

namespace corvane::services {
namespace {

using Places = std::vector<std::pair<std::size_t, std::size_t>>;

Places readThrough(std::string_view code, const std::string& key) {
  Places places;
  readWordsSpelled(code, key, [&](std::size_t begin, std::size_t end) {
    places.emplace_back(begin, end);
    return true;
  });
  return places;
}

struct Found {
  Places places;
  std::size_t read = 0;
};

// The words found in a large text whose parse keeps its stretches.
Found foundIn(const std::string& code, const std::string& key) {
  parser::ParseResult parse;
  parse.text = std::make_shared<const std::string>(code);
  keepSpelledBlocks(parse, std::make_shared<const SpelledBlocks>(*parse.text));
  const RequestText text(code);
  Found found;
  forEachWordSpelled(text, &parse, key, found.read, [&](std::size_t begin, std::size_t end) {
    found.places.emplace_back(begin, end);
  });
  return found;
}

// A text of 3 MiB of lines that name `common`, with a rare name written here and there: in code,
// in another case, across a stretch's bound, and where it is no word of the code (in a comment, a
// string, a longer word, a bit string's base).
std::string largeText(const std::string& extra = "") {
  std::string text;
  const std::string line = "  s <= common and other;  -- a comment of the line\n";
  while (text.size() < (std::size_t{3} << 20)) text += line;
  auto put = [&](std::size_t at, const std::string& piece) {
    at = text.rfind('\n', at) + 1;
    text.insert(at, piece);
  };
  put(100000, "  rare <= x;\n");
  put(SpelledBlocks::kBlockBytes * 40 - 2, "  y <= RaRe; -- rare\n");
  put(700000, "  z := \"rare\" & rare_not & x\"0\"; -- \"rare\n");
  put(2000000, "  q <= f(rare)(rare);\n");
  return text + extra;
}

// The words found from the stretches that may hold a rare name are those a reading of the whole
// text finds, and few bytes are read for them; a common name, or a text that may hold a block
// comment (which crosses lines), has the words' places made from the whole text, with the same
// words.
TEST(WordsSpelled, TheStretchesOfALargeTextGiveTheWordsOfAReadingOfItAll) {
  struct Case {
    std::string extra;
    std::string key;
    std::size_t places;
    bool fewBytesRead;
  };
  const std::vector<Case> cases = {
      {"", "rare", 4, true},
      {"", "nowhere", 0, true},
      {"", "common", 0, false},  // counted below
      {"/* rare */\n", "rare", 4, false},
      {"  k <= \xE2\x84\xAA" "ey;\n", "key", 1, false},
  };
  for (const Case& test : cases) {
    const std::string code = largeText(test.extra);
    const Found found = foundIn(code, test.key);
    const Places expected = readThrough(code, test.key);
    EXPECT_EQ(found.places, expected) << test.key << " " << test.extra;
    if (test.key != "common") {
      EXPECT_EQ(found.places.size(), test.places) << test.key << " " << test.extra;
    }
    EXPECT_EQ(found.read < code.size() / 8, test.fewBytesRead) << test.key << " " << test.extra << " " << found.read;
  }
}

}  // namespace
}  // namespace corvane::services
