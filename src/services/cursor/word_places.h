#pragma once

// Where the words of a text stand, grouped by a hash of their keys and found in one reading of it
// (the words of its pieces, as text_pieces.h reads them): the words spelled with one name are then
// found without reading the rest of the text again.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "parser/parse_result.h"

namespace corvane::services {

class WordPlaces {
 public:
  explicit WordPlaces(std::string_view text);

  // Where each word whose key may be `key` (a name's key) begins, in text order: every word
  // spelled with it, and maybe a few others, which the caller tells apart.
  template <class Visit>
  void forEachCandidate(std::string_view key, Visit&& visit) const {
    const std::uint32_t hash = hashOfKey(key);
    auto first = std::lower_bound(places_.begin(), places_.end(), std::make_pair(hash, std::uint32_t{0}));
    for (; first != places_.end() && first->first == hash; ++first) visit(static_cast<std::size_t>(first->second));
  }

  static std::uint32_t hashOfKey(std::string_view key);
  // The hash of the key of `word` as the text writes it: hashOfKey(nameKey(word)).
  static std::uint32_t hashOfWord(std::string_view word);

 private:
  std::vector<std::pair<std::uint32_t, std::uint32_t>> places_;  // the hash of a word's key and its offset, in order
};

// The hashes of the keys of a text's words, each once: whether a text may spell a name is then
// told without reading it.
class WordKeys {
 public:
  explicit WordKeys(std::string_view text);

  // False when no word of the text is spelled with `key` (a name's key); true when one may be.
  bool mayHold(std::string_view key) const {
    return std::binary_search(hashes_.begin(), hashes_.end(), WordPlaces::hashOfKey(key));
  }
  const std::vector<std::uint32_t>& hashes() const { return hashes_; }

 private:
  std::vector<std::uint32_t> hashes_;  // sorted
};

// The keys of the words of a parse's text, made once and kept with it.
const WordKeys& wordKeysOf(const parser::ParseResult& parse);

}  // namespace corvane::services
