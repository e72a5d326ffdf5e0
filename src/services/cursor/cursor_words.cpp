/*
 * Turns a column of one line into a byte offset, and cuts words and dotted names out of the line
 * around such an offset. Leftward scans go through runStart, which steps back one code point at a
 * time while a predicate accepts; rightward scans decode forward. Apart from parserColumnOf, which
 * stops at the line's end by itself, the functions rely on an offset no greater than the line's
 * size.
 */
#include "services/cursor/cursor_words.h"

#include "parser/kernel/state.h"
#include "parser/lexical/unicode.h"
#include "text/utf8.h"

namespace corvane::services {
namespace {

char32_t codePointAt(std::string_view line, std::size_t offset) {
  uint32_t length = 0;
  return text::decodeAt(line, static_cast<uint32_t>(offset), length);
}

// The start of the code point that ends just before `offset`.
std::size_t previousStart(std::string_view line, std::size_t offset) {
  // Needs an offset above 0, as runStart's loop ensures; at 0 the decrement would wrap around. In
  // "aé" (three bytes) offset 3 goes to 2, a continuation byte, and then to 1.
  --offset;
  while (offset > 0 && text::isContinuationByte(static_cast<unsigned char>(line[offset]))) --offset;
  return offset;
}

template <class Accept>
std::size_t runStart(std::string_view line, std::size_t offset, Accept accept) {
  while (offset > 0) {
    const std::size_t before = previousStart(line, offset);
    if (!accept(codePointAt(line, before))) break;
    offset = before;
  }
  return offset;
}

bool isNameChar(char32_t c) { return c == '.' || parser::isIdentChar(c); }

}  // namespace

LineCursor cursorInLine(std::string_view line, int64_t column) {
  LineCursor cursor;
  for (int64_t seen = 0; seen < column; ++seen) {
    if (cursor.offset >= line.size()) {
      // Column 7 in a line of 5 code points stops here with seen = 5, so beyond = 2.
      cursor.beyond = column - seen;
      break;
    }
    cursor.offset = text::offsetAfterCodePoints(line, cursor.offset, 1);
  }
  return cursor;
}

WordSpan wordAround(std::string_view line, std::size_t offset) {
  WordSpan word{runStart(line, offset, [](char32_t c) { return parser::isIdentChar(c); }), offset};
  while (word.end < line.size()) {
    uint32_t length = 0;
    if (!parser::isIdentChar(text::decodeAt(line, static_cast<uint32_t>(word.end), length))) break;
    word.end += length;
  }
  return word;
}

// For "lib.pkg.na" with the cursor at the end, word is "na" and qualifiers are "pkg", "lib". Empty
// pieces are kept: after "pkg." the word is empty.
NameParts namePartsBeforeCursor(std::string_view line, std::size_t offset) {
  const std::string_view run = line.substr(0, offset).substr(runStart(line, offset, isNameChar));
  std::vector<std::string> pieces;  // left to right; k dots give k + 1 pieces
  std::size_t begin = 0;
  for (std::size_t dot = run.find('.'); dot != std::string_view::npos; dot = run.find('.', begin)) {
    pieces.emplace_back(run.substr(begin, dot - begin));
    begin = dot + 1;
  }
  NameParts parts;
  parts.word = std::string(run.substr(begin));
  parts.qualifiers.assign(pieces.rbegin(), pieces.rend());
  return parts;
}

bool attributeNameAt(std::string_view line, std::size_t offset) {
  const WordSpan word = wordAround(line, offset);
  // The test for start 0 must come before the look at the byte in front of the word.
  if (word.start == word.end || word.start == 0 || line[word.start - 1] != '\'') return false;
  // `'a'` is a character literal, not an attribute `a`.
  return !(word.end < line.size() && line[word.end] == '\'' && word.end - word.start == 1);
}

int64_t parserColumnOf(std::string_view line, std::size_t offset) {
  int64_t column = 1;
  for (std::size_t at = 0; at < offset && at < line.size(); at = text::offsetAfterCodePoints(line, at, 1))
    column = line[at] == '\t' ? parser::nextTabStop(column) : column + 1;
  return column;
}

}  // namespace corvane::services
