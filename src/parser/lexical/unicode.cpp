#include "parser/lexical/unicode.h"

#include <algorithm>
#include <cstddef>

#include "parser/lexical/char_classes.h"
#include "text/utf8.h"

namespace corvane::parser {
namespace {

struct CodeRange {
  char32_t lo, hi;  // inclusive
};

// Maps lo, lo + stride, ..., hi to the code point plus delta.
struct MappingRun {
  char32_t lo, hi;
  int32_t delta;
  uint8_t stride;
};

struct MultiFold {
  char32_t from;
  uint8_t count;
  char32_t to[3];
};

#include "parser/lexical/unicode_tables.inc"

template <size_t N>
bool inRanges(const CodeRange (&table)[N], char32_t c) {
  const CodeRange* it = std::upper_bound(table, table + N, c, [](char32_t v, const CodeRange& r) { return v < r.lo; });
  return it != table && c <= (it - 1)->hi;
}

// The mapped code point, or the code point itself when no run covers it.
template <size_t N>
char32_t mapByRuns(const MappingRun (&table)[N], char32_t c) {
  const MappingRun* it = std::upper_bound(table, table + N, c, [](char32_t v, const MappingRun& r) { return v < r.lo; });
  if (it == table) return c;
  const MappingRun& r = *(it - 1);
  if (c > r.hi || (c - r.lo) % r.stride != 0) return c;
  return static_cast<char32_t>(static_cast<int32_t>(c) + r.delta);
}

const MultiFold* fullFold(char32_t c) {
  const MultiFold* end = kFullFolds + std::size(kFullFolds);
  const MultiFold* it =
      std::lower_bound(kFullFolds, end, c, [](const MultiFold& m, char32_t v) { return m.from < v; });
  return it != end && it->from == c ? it : nullptr;
}

}  // namespace

bool isLetter(char32_t c) {
  if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
  return inRanges(kLetterRanges, c);
}

bool isMark(char32_t c) { return c >= 0x300 && inRanges(kMarkRanges, c); }

bool isNumber(char32_t c) {
  if (c < 0x80) return c >= '0' && c <= '9';
  return inRanges(kNumberRanges, c);
}

void appendCaseFold(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(asciiLower(static_cast<unsigned char>(c)));
    return;
  }
  if (const MultiFold* m = fullFold(c)) {
    for (uint8_t i = 0; i < m->count; ++i) text::appendUtf8(out, m->to[i]);
    return;
  }
  text::appendUtf8(out, mapByRuns(kFoldRuns, c));
}


void appendLowerCase(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(asciiLower(static_cast<unsigned char>(c)));
    return;
  }
  if (c == 0x130) {  // the one character whose lower case is two characters
    out.push_back('i');
    text::appendUtf8(out, 0x307);
    return;
  }
  text::appendUtf8(out, mapByRuns(kLowerRuns, c));
}

namespace {

// `text` with every character replaced by `map` of it; ASCII, which maps to its lower case under
// both mappings, without decoding.
template <void (*map)(std::string&, char32_t)>
std::string mapText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (uint32_t i = 0; i < text.size();) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      out.push_back(asciiLower(b));
      ++i;
      continue;
    }
    uint32_t len;
    char32_t c = text::decodeAt(text, i, len);
    map(out, c);
    i += len;
  }
  return out;
}

}  // namespace


std::string lowerCase(std::string_view text) { return mapText<appendLowerCase>(text); }

}  // namespace corvane::parser
