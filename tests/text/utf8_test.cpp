#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane::text {
namespace {

// Lenient decoding reads valid sequences as decodeAt does and lets every byte that starts no
// complete sequence stand for itself, so that no byte after it is lost.
TEST(Utf8, LenientDecodingKeepsEveryByteOfBrokenSequences) {
  struct Case {
    std::string_view bytes;
    std::vector<char32_t> decoded;
  };
  const Case cases[] = {
      {"a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80", {U'a', 0xE4, 0x20AC, 0x1F600}},
      {"\x80z", {0x80, U'z'}},               // a lone continuation byte
      {"\xC3(", {0xC3, U'('}},               // a lead byte whose continuation is missing
      {"\xE2\x82", {0xE2, 0x82}},            // a sequence cut off by the end
      {"\xF0\x9F\x98", {0xF0, 0x9F, 0x98}},  // the same, four bytes long
  };
  for (const Case& c : cases) {
    std::vector<char32_t> decoded;
    for (size_t i = 0, length = 0; i < c.bytes.size(); i += length)
      decoded.push_back(decodeLenientAt(c.bytes, i, length));
    EXPECT_EQ(decoded, c.decoded) << c.bytes;
    if (isValidUtf8(c.bytes)) {
      EXPECT_EQ(codePointCount(c.bytes), c.decoded.size()) << c.bytes;
    }
  }
}

// A cursor column counts code points: a stray continuation byte goes with the character before it,
// and no step ends inside a sequence or past the end.
TEST(Utf8, CodePointStepsNeverEndInsideASequence) {
  const std::string_view s = "a\xC3\xA9\xE2\x82\xAC\x80z\xE2\x82";
  const std::pair<int64_t, size_t> steps[] = {{0, 0}, {1, 1}, {2, 3}, {3, 7}, {4, 8}, {5, 10}, {9, 10}};
  for (const auto& [n, offset] : steps) EXPECT_EQ(offsetAfterCodePoints(s, 0, n), offset) << n;
}

// A text is repaired in place as it is in a copy, whether its invalid bytes are few, inside long
// plain runs (which the scan passes eight and 32 at a time), or too many to list.
TEST(Utf8, RepairInPlaceGivesTheSanitizedText) {
  const std::string plain(100, 'a');
  const std::string cases[] = {
      "",
      plain,
      "\xFF",
      plain + "\x80" + plain + "\xC3(" + plain + "\xE2\x82",
      "\xC3\xA9" + plain.substr(0, 31) + "\xFE" + plain.substr(0, 7) + "\xF0\x9F\x98\x80\xF0\x9F\x98",
      std::string(5000, '\xFF') + plain,
  };
  for (const std::string& bytes : cases) {
    const std::string sanitized = sanitizeUtf8(bytes);
    EXPECT_TRUE(isValidUtf8(sanitized));
    std::string repaired = bytes;
    repairUtf8(repaired);
    EXPECT_EQ(repaired, sanitized);
  }
  EXPECT_EQ(sanitizeUtf8("a\x80" "b"), "a\xEF\xBF\xBD" "b");
}

}  // namespace
}  // namespace corvane::text
