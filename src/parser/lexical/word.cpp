#include "parser/lexical/word.h"

#include <array>

#include "parser/lexical/unicode.h"
#include "text/utf8.h"

namespace corvane::parser {
namespace {

// What an input byte is for a word: ASCII bytes are classified here, the bytes of a multi-byte
// character send the test to the Unicode classes.
enum ByteClass : uint8_t { Other, Letter, DigitOrUnderscore, NonAscii };

constexpr std::array<ByteClass, 256> kByteClass = [] {
  std::array<ByteClass, 256> t{};
  for (int c = 'a'; c <= 'z'; ++c) t[c] = t[c - 32] = Letter;
  for (int c = '0'; c <= '9'; ++c) t[c] = DigitOrUnderscore;
  t['_'] = DigitOrUnderscore;
  for (int c = 0x80; c < 0x100; ++c) t[c] = NonAscii;
  return t;
}();

// Letters, digits and underscores: the bytes a word goes on with without a Unicode lookup.
constexpr std::array<bool, 256> kAsciiWordByte = [] {
  std::array<bool, 256> t{};
  for (int c = 0; c < 256; ++c) t[c] = kByteClass[c] == Letter || kByteClass[c] == DigitOrUnderscore;
  return t;
}();

[[gnu::noinline]] Outcome failNoWord(Parser& p) {
  static const ExpSet kExpected = [] {
    ExpSet s = ExpSet::of(internToken("_"));
    s.add(internLabel("letter"));
    return s;
  }();
  return p.failChunk(1, kExpected);
}

}  // namespace

Outcome readWord(Parser& p, std::string_view& word) {
  const std::string_view text = p.text;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const uint32_t start = p.s.off, size = static_cast<uint32_t>(text.size());
  if (start >= size) return failNoWord(p);
  uint32_t i = start, len;
  switch (kByteClass[bytes[i]]) {
    case Letter: ++i; break;
    case DigitOrUnderscore:
      if (bytes[i] != '_') return failNoWord(p);
      ++i;
      break;
    case NonAscii:
      if (!isLetter(text::decodeAt(text, i, len))) return failNoWord(p);
      i += len;
      break;
    default: return failNoWord(p);
  }
  uint32_t codePoints = 1;
  for (;;) {
    const uint32_t runStart = i;
    while (i < size && kAsciiWordByte[bytes[i]]) ++i;
    codePoints += i - runStart;
    if (i == size || kByteClass[bytes[i]] != NonAscii || !isIdentChar(text::decodeAt(text, i, len))) break;
    i += len;
    ++codePoints;
  }
  word = text.substr(start, i - start);
  p.s.off = i;  // a word holds no tab or line feed
  p.s.col += codePoints;
  p.h = Hints();
  return ConsumedOk;
}

bool isWholeWord(std::string_view text) {
  if (text.empty()) return false;
  uint32_t length = 0;
  const char32_t first = text::decodeAt(text, 0, length);
  if (first != '_' && !isLetter(first)) return false;
  for (uint32_t i = length; i < text.size(); i += length)
    if (!isIdentChar(text::decodeAt(text, i, length))) return false;
  return true;
}

size_t misplacedUnderscore(std::string_view word) {
  if (word.front() == '_') return 0;
  for (size_t i = word.find('_'); i != std::string_view::npos; i = word.find('_', i + 1)) {
    if (i + 1 == word.size() || word[i + 1] == '_') return i + 1 == word.size() ? i : i + 1;
  }
  return std::string_view::npos;
}

Outcome failMisplacedUnderscore(Parser& p, const State& start, std::string_view word, size_t at) {
  // Like a reserved word's error, it lies past what is wrong, so that it outweighs the other
  // readings of the word, which fail at its start or at its first underscore.
  p.err = Err();
  p.err.at = start;
  p.err.at.col += text::codePointCount(word.substr(0, at + 1));
  p.err.at.off += static_cast<uint32_t>(at) + 1;  // a word holds no tab or line end
  p.err.unexpected.kind = Unexpected::Chunk;
  p.err.unexpected.off = start.off + static_cast<uint32_t>(at);
  p.err.unexpected.ncp = 1;
  p.s = start;
  return EmptyError;
}

}  // namespace corvane::parser
