#include "parser/lexical/reserved_words.h"

#include <algorithm>
#include <array>

#include "parser/kernel/utf8.h"
#include "parser/lexical/unicode.h"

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

// The words sorted once for lookup by binary search.
const std::array<std::string_view, 85>& sortedWords() {
  static const std::array<std::string_view, 85> kSorted = [] {
    std::array<std::string_view, 85> s = kReservedWords;
    std::sort(s.begin(), s.end());
    return s;
  }();
  return kSorted;
}

}  // namespace

std::span<const std::string_view> reservedWords() { return kReservedWords; }

bool isReservedWord(std::string_view lowerCase) {
  if (lowerCase.size() < 2 || lowerCase.size() > kLongestWord) return false;
  const auto& words = sortedWords();
  return std::binary_search(words.begin(), words.end(), lowerCase);
}

bool isInReservedSet(ReservedSet set, std::string_view lowerCase) {
  if (set == ReservedSet::AttributeDesignators && lowerCase == "range") return false;
  return isReservedWord(lowerCase);
}

void reservedWordKey(std::string_view word, std::string& out) {
  out.clear();
  for (uint32_t i = 0; i < word.size();) {
    unsigned char b = static_cast<unsigned char>(word[i]);
    if (b < 0x80) {
      out += static_cast<char>(b >= 'A' && b <= 'Z' ? b + ('a' - 'A') : b);
      ++i;
      continue;
    }
    uint32_t len;
    char32_t c = decodeAt(word, i, len);
    appendLowerCase(out, c);
    i += len;
  }
}

bool isReservedIn(ReservedSet set, std::string_view word) {
  // Lower-casing never makes a word shorter in characters, so a word of more characters than
  // the longest reserved word is never reserved; ASCII words are checked without allocating.
  if (word.size() > 4 * kLongestWord) return false;
  bool ascii = true;
  char buf[kLongestWord];
  if (word.size() <= kLongestWord) {
    for (size_t i = 0; i < word.size(); ++i) {
      unsigned char b = static_cast<unsigned char>(word[i]);
      if (b >= 0x80) {
        ascii = false;
        break;
      }
      buf[i] = static_cast<char>(b >= 'A' && b <= 'Z' ? b + ('a' - 'A') : b);
    }
    if (ascii) return isInReservedSet(set, std::string_view(buf, word.size()));
  } else {
    for (unsigned char b : word) ascii = ascii && b < 0x80;
    if (ascii) return false;
  }
  std::string key;
  reservedWordKey(word, key);
  return isInReservedSet(set, key);
}

}  // namespace corvane::parser
