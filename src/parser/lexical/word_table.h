#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace corvane::parser {

// One row of a constant table keyed by a lower-case word.
template <class V>
struct WordRow {
  std::string_view key;
  V value;
};

inline constexpr size_t kMaxWordKeyBytes = 16;

// The lower-case form of `word` (the simple lower-case mapping of each character; U+0130 becomes
// "i" and U+0307), written to `out`. Returns its length, or nothing when it is longer than
// kMaxWordKeyBytes, which no table key is.
std::optional<size_t> lowerCaseKey(std::string_view word, char (&out)[kMaxWordKeyBytes]);

// The value stored under exactly `key`, or nothing.
template <class V>
std::optional<V> lookupExact(std::string_view key, std::span<const WordRow<V>> table) {
  for (const WordRow<V>& row : table)
    if (row.key == key) return row.value;
  return std::nullopt;
}

// Looks `word` up after lower-casing it.
template <class V>
std::optional<V> lookupWord(std::string_view word, std::span<const WordRow<V>> table) {
  char buffer[kMaxWordKeyBytes];
  const std::optional<size_t> n = lowerCaseKey(word, buffer);
  if (!n) return std::nullopt;
  return lookupExact(std::string_view(buffer, *n), table);
}

}  // namespace corvane::parser
