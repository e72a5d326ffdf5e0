#include "parser/lexical/reserved_words.h"

#include <algorithm>
#include <array>

#include "parser/lexical/char_classes.h"
#include "parser/lexical/name_key.h"

namespace corvane::parser {
namespace {

constexpr std::array<std::string_view, 85> kReservedWords = {
    "in",       "out",      "inout",     "port",      "generic",  "entity",    "is",
    "end",      "signal",   "not",       "sll",       "srl",      "sla",       "sra",
    "rol",      "ror",      "and",       "or",        "nand",     "nor",       "xor",
    "xnor",     "architecture", "of",    "begin",     "process",  "library",   "use",
    "downto",   "to",       "variable",  "constant",  "if",       "then",      "elsif",
    "else",     "case",     "when",      "others",    "null",     "package",   "body",
    "function", "return",   "component", "map",       "abs",      "mod",       "rem",
    "for",      "loop",     "after",     "generate",  "array",    "record",    "type",
    "subtype",  "alias",    "block",     "procedure", "exit",     "report",    "severity",
    "assert",   "with",     "select",    "file",      "buffer",   "until",     "on",
    "attribute", "while",   "wait",      "open",      "range",    "inertial",  "transport",
    "new",      "access",   "configuration", "next",  "guarded",  "shared",    "units",
    "reject"};

constexpr size_t kLongestWord = 13;  // "configuration"

// The words grouped by length and first letter: a lookup compares a word with the two or three
// reserved words that share both, instead of searching all of them.
struct WordBuckets {
  static constexpr size_t kLetters = 26;
  std::array<std::array<uint8_t, kLetters + 1>, kLongestWord + 2> start{};  // [length][letter]: first index
  std::array<std::string_view, 85> words{};
};

const WordBuckets& wordBuckets() {
  static const WordBuckets kBuckets = [] {
    WordBuckets b;
    b.words = kReservedWords;
    auto key = [](std::string_view w) { return w.size() * WordBuckets::kLetters + static_cast<size_t>(w[0] - 'a'); };
    std::sort(b.words.begin(), b.words.end(), [&](std::string_view x, std::string_view y) { return key(x) < key(y); });
    size_t i = 0;
    for (size_t len = 0; len <= kLongestWord + 1; ++len)
      for (size_t letter = 0; letter <= WordBuckets::kLetters; ++letter) {
        const size_t k = len * WordBuckets::kLetters + letter;  // past the last letter: the next length
        while (i < b.words.size() && key(b.words[i]) < k) ++i;
        b.start[len][letter] = static_cast<uint8_t>(i);
      }
    return b;
  }();
  return kBuckets;
}

}  // namespace

std::span<const std::string_view> reservedWords() { return kReservedWords; }

bool isReservedWord(std::string_view lowerCase) {
  if (lowerCase.size() < 2 || lowerCase.size() > kLongestWord) return false;
  const unsigned first = static_cast<unsigned char>(lowerCase[0]) - 'a';
  if (first >= WordBuckets::kLetters) return false;
  const WordBuckets& b = wordBuckets();
  const auto& row = b.start[lowerCase.size()];
  for (size_t i = row[first]; i < row[first + 1]; ++i)
    if (b.words[i] == lowerCase) return true;
  return false;
}

bool isInReservedSet(ReservedSet set, std::string_view lowerCase) {
  if (set == ReservedSet::AttributeDesignators && lowerCase == "range") return false;
  return isReservedWord(lowerCase);
}

bool isReservedIn(ReservedSet set, std::string_view word) {
  // Lower-casing never makes a word shorter in characters, so a word of more characters than
  // the longest reserved word is never reserved, nor is a one-byte word.
  if (word.size() < 2 || word.size() > 4 * kLongestWord) return false;
  if (isAsciiText(word)) {
    // ASCII, the common case: only the reserved words of the same length and first letter can
    // match, compared without lower-casing a copy.
    if (word.size() > kLongestWord) return false;
    const unsigned first = (static_cast<unsigned char>(word[0]) | 0x20) - 'a';
    if (first >= WordBuckets::kLetters) return false;
    const WordBuckets& b = wordBuckets();
    const auto& row = b.start[word.size()];
    for (size_t i = row[first]; i < row[first + 1]; ++i) {
      const std::string_view key = b.words[i];
      size_t k = 1;
      while (k < key.size() && asciiLower(static_cast<unsigned char>(word[k])) == key[k]) ++k;
      if (k == key.size()) return !(set == ReservedSet::AttributeDesignators && key == "range");
    }
    return false;
  }
  return isInReservedSet(set, nameKey(word));
}

}  // namespace corvane::parser
