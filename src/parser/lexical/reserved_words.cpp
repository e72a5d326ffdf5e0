#include "parser/lexical/reserved_words.h"

#include <array>
#include <cstdint>

#include "parser/lexical/char_classes.h"
#include "parser/lexical/name_key.h"

namespace corvane::parser {
namespace {

constexpr std::array<std::string_view, 95> kReservedWords = {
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
    "reject",   "bus",      "disconnect", "group",   "impure",   "label",     "linkage",
    "literal",  "postponed", "pure",     "register"};

constexpr size_t kLongestWord = 13;  // "configuration"

// The words in a small open-addressing table keyed by a signature of the word: its length, its
// first two and its last letters. Most words looked up are no reserved word and already differ in
// the signature, so they are refused without comparing any text.
struct WordTable {
  static constexpr size_t kSlots = 512;  // a power of two, five times the number of words
  std::array<uint32_t, kSlots> signature{};  // 0: an empty slot
  std::array<uint8_t, kSlots> word{};        // index into kReservedWords
};

// The signature of a word of 2 to kLongestWord bytes; an ASCII letter and its upper case agree.
uint32_t signatureOf(std::string_view w) {
  auto lowered = [](char c) { return static_cast<uint32_t>(static_cast<unsigned char>(c) | 0x20); };
  return static_cast<uint32_t>(w.size()) << 24 | lowered(w[0]) << 16 | lowered(w[1]) << 8 | lowered(w.back());
}

size_t slotOf(uint32_t signature) { return (signature * 0x9E3779B1u) >> 23; }

const WordTable& wordTable() {
  static const WordTable kTable = [] {
    WordTable t;
    for (size_t i = 0; i < kReservedWords.size(); ++i) {
      const uint32_t sig = signatureOf(kReservedWords[i]);
      size_t slot = slotOf(sig);
      while (t.signature[slot] != 0) slot = (slot + 1) % WordTable::kSlots;
      t.signature[slot] = sig;
      t.word[slot] = static_cast<uint8_t>(i);
    }
    return t;
  }();
  return kTable;
}

// The reserved word that `word` is once `same` compares their letters, or the empty view.
template <class Same>
std::string_view findReserved(std::string_view word, Same&& same) {
  if (word.size() < 2 || word.size() > kLongestWord) return {};
  const WordTable& t = wordTable();
  const uint32_t sig = signatureOf(word);
  for (size_t slot = slotOf(sig); t.signature[slot] != 0; slot = (slot + 1) % WordTable::kSlots) {
    if (t.signature[slot] != sig) continue;
    const std::string_view key = kReservedWords[t.word[slot]];
    size_t k = 0;
    while (k < key.size() && same(word[k], key[k])) ++k;
    if (k == key.size()) return key;
  }
  return {};
}

}  // namespace

std::span<const std::string_view> reservedWords() { return kReservedWords; }

bool isReservedWord(std::string_view lowerCase) {
  return !findReserved(lowerCase, [](char a, char b) { return a == b; }).empty();
}

bool isInReservedSet(ReservedSet set, std::string_view lowerCase) {
  if (set == ReservedSet::AttributeDesignators && lowerCase == "range") return false;
  return isReservedWord(lowerCase);
}

bool isReservedAsciiIn(ReservedSet set, std::string_view word) {
  // Compared without lower-casing a copy.
  const std::string_view key =
      findReserved(word, [](char a, char b) { return asciiLower(static_cast<unsigned char>(a)) == b; });
  return !key.empty() && !(set == ReservedSet::AttributeDesignators && key == "range");
}

bool isReservedIn(ReservedSet set, std::string_view word) {
  // Lower-casing never makes a word shorter in characters, so a word of more characters than
  // the longest reserved word is never reserved, nor is a one-byte word.
  if (word.size() < 2 || word.size() > 4 * kLongestWord) return false;
  if (isAsciiText(word)) return isReservedAsciiIn(set, word);
  return isInReservedSet(set, nameKey(word));
}

}  // namespace corvane::parser
