/*
 * Indexes the words of a text by a 32-bit hash of their name key, leaving out comments, literals
 * and numbers. WordPlaces keeps a hash and offset for each occurrence, WordKeys just the distinct
 * hashes. Both are sorted.
 */
#include "services/cursor/word_places.h"

#include <algorithm>
#include <memory>
#include <string>

#include "parser/lexical/name_key.h"
#include "services/cursor/text_pieces.h"

namespace corvane::services {
namespace {

constexpr std::uint32_t kHashStart = 2166136261u;
constexpr std::uint32_t kHashStep = 16777619u;

}  // namespace

// An ASCII word is lower-cased as it is read, as its key is.
std::uint32_t WordPlaces::hashOfWord(std::string_view word) {
  std::uint32_t hash = kHashStart;
  for (char c : word) {
    // The hash so far is dropped and the whole word goes through its key. Both paths must agree,
    // so that "CLK" hashes like the key "clk".
    if (static_cast<unsigned char>(c) >= 0x80) return WordPlaces::hashOfKey(parser::nameKey(word));
    hash = (hash ^ static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c)) * kHashStep;
  }
  return hash;
}

std::uint32_t WordPlaces::hashOfKey(std::string_view key) {
  std::uint32_t hash = kHashStart;
  for (char c : key) hash = (hash ^ static_cast<unsigned char>(c)) * kHashStep;
  return hash;
}

WordPlaces::WordPlaces(std::string_view text) {
  forEachTextPiece(text, 0, [&](TextPiece piece, std::size_t begin, std::size_t end, bool) {
    if (piece == TextPiece::Word)
      places_.emplace_back(hashOfWord(text.substr(begin, end - begin)), static_cast<std::uint32_t>(begin));
    return true;
  });
  // Orders by hash, then offset: equal words become neighbours in text order. Different words may
  // share a hash.
  std::sort(places_.begin(), places_.end());
  places_.shrink_to_fit();
}

WordKeys::WordKeys(std::string_view text) {
  forEachTextPiece(text, 0, [&](TextPiece piece, std::size_t begin, std::size_t end, bool) {
    if (piece == TextPiece::Word) hashes_.push_back(WordPlaces::hashOfWord(text.substr(begin, end - begin)));
    return true;
  });
  // std::unique drops only adjacent repeats, hence the sort first.
  std::sort(hashes_.begin(), hashes_.end());
  hashes_.erase(std::unique(hashes_.begin(), hashes_.end()), hashes_.end());
  hashes_.shrink_to_fit();
}

namespace {
// Its address is the key; the value is not used.
constexpr char kWordKeys = 0;  // tells the table apart among those kept with a parse
}  // namespace

// The reference stays valid only while the parse keeps the table.
const WordKeys& wordKeysOf(const parser::ParseResult& parse) {
  return *std::static_pointer_cast<const WordKeys>(
      parse.derived(&kWordKeys, [&] { return std::make_shared<const WordKeys>(*parse.text); }));
}

}  // namespace corvane::services
