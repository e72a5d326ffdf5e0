#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "parser/kernel/parser.h"
#include "parser/lexical/char_classes.h"
#include "parser/lexical/lexeme_bounds.h"
#include "parser/lexical/reserved_words.h"
#include "parser/lexical/word.h"

namespace corvane::parser {

// The bytes that go on a plain word: ASCII letters, digits and "_".
inline constexpr std::array<bool, 256> kPlainWordByte = [] {
  std::array<bool, 256> t{};
  for (int c = 'a'; c <= 'z'; ++c) t[c] = t[c - 32] = true;
  for (int c = '0'; c <= '9'; ++c) t[c] = true;
  t['_'] = true;
  return t;
}();

// The word at the current position when it is plain ASCII: a letter, then letters, digits and
// underscores, followed by an ASCII character other than a double quote, or by the end of the
// input. No Unicode class or folding rule reaches into such a word, and no bit-string literal
// starts with it, so a caller can tell from its text alone which forms cannot begin here.
// Returns the empty view when the word is not plain.
inline std::string_view plainWordAt(const Parser& p) {
  PlainWordMemo& memo = p.plainWord;
  const uint32_t start = p.s.off;
  if (memo.off != start) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(p.text.data());
    const uint32_t size = static_cast<uint32_t>(p.text.size());
    auto isLetter = [](unsigned char c) { return static_cast<unsigned char>((c | 0x20) - 'a') < 26; };
    uint32_t i = start;
    if (start < size && isLetter(bytes[start])) {
      i = start + 1;
      while (i < size && kPlainWordByte[bytes[i]]) ++i;
      if (i < size && (bytes[i] >= 0x80 || bytes[i] == kStringQuote)) i = start;
    }
    memo = PlainWordMemo{start, i - start, PlainWordMemo::Unknown};
  }
  return p.text.substr(start, memo.bytes);
}

// Whether the plain word at the current position (see plainWordAt) is one that no identifier may be.
inline bool plainWordIsReserved(const Parser& p, std::string_view word) {
  PlainWordMemo& memo = p.plainWord;
  if (memo.reserved == PlainWordMemo::Unknown)
    memo.reserved = isReservedAsciiIn(ReservedSet::Identifiers, word) ? PlainWordMemo::Yes : PlainWordMemo::No;
  return memo.reserved == PlainWordMemo::Yes;
}

// misplacedUnderscore of `word`, read at `start`. Identifiers and word operators are tried at one
// place again and again: when `word` is the plain word looked for last (see plainWordAt), the
// answer is found once.
inline size_t misplacedUnderscoreAt(const Parser& p, uint32_t start, std::string_view word) {
  PlainWordMemo& memo = p.plainWord;
  if (memo.off != start || memo.bytes != word.size() || word.empty()) return misplacedUnderscore(word);
  if (memo.underscore == PlainWordMemo::kUnderscoreUnknown) {
    const size_t at = misplacedUnderscore(word);
    memo.underscore = at == std::string_view::npos ? PlainWordMemo::kUnderscoresFine : static_cast<uint32_t>(at);
  }
  return memo.underscore == PlainWordMemo::kUnderscoresFine ? std::string_view::npos : memo.underscore;
}

// Whether `word` is `lowerCase` (a word in lower-case ASCII) in any letter case.
inline bool isFoldedWord(std::string_view word, std::string_view lowerCase) {
  if (word.size() != lowerCase.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (asciiLower(static_cast<unsigned char>(word[i])) != lowerCase[i]) return false;
  return true;
}

// Whether the plain word at the current position is `lowerCase` in any letter case.
inline bool plainWordIs(const Parser& p, std::string_view lowerCase) {
  return isFoldedWord(plainWordAt(p), lowerCase);
}

// Whether a plain word that no identifier may be stands at the current position: every form that
// begins with an identifier fails there without consuming.
inline bool startsWithReservedWord(const Parser& p) {
  const std::string_view word = plainWordAt(p);
  return !word.empty() && plainWordIsReserved(p, word);
}

}  // namespace corvane::parser
