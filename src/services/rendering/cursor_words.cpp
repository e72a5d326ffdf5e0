/*
 * Both lookups table the line's code point starts, clamp the cursor to an index in that table, and
 * step by whole code points, so a slice never splits a multi-byte character.
 */
#include "services/rendering/cursor_words.h"

#include "parser/lexical/unicode.h"
#include "text/utf8.h"

namespace corvane::services {
namespace {

// Byte offsets of the code points of a valid UTF-8 line, and the line's end.
std::vector<uint32_t> codePointStarts(std::string_view line) {
  std::vector<uint32_t> starts;
  for (uint32_t i = 0; i < line.size();) {
    starts.push_back(i);
    uint32_t length = 0;
    text::decodeAt(line, i, length);
    i += length;
  }
  // The extra entry lets a cursor at the line's end be sliced to, and keeps the table non-empty:
  // an empty line gives {0}.
  starts.push_back(static_cast<uint32_t>(line.size()));
  return starts;
}

char32_t codePointAt(std::string_view line, uint32_t offset) {
  uint32_t length = 0;
  return text::decodeAt(line, offset, length);
}

// The byte offset of the cursor: `column` code points in, clamped to the line.
size_t cursorIndex(const std::vector<uint32_t>& starts, int64_t column) {
  const int64_t last = static_cast<int64_t>(starts.size()) - 1;
  // For "aé" the starts are {0, 1, 3}: column 5 becomes index 2, byte 3.
  return static_cast<size_t>(column < 0 ? 0 : (column > last ? last : column));
}

bool isNameChar(char32_t c) { return c == '.' || parser::isIdentChar(c); }

}  // namespace

std::string identifierAt(std::string_view line, int64_t column) {
  const auto starts = codePointStarts(line);
  const size_t cursor = cursorIndex(starts, column);
  size_t left = cursor;
  while (left > 0 && parser::isIdentChar(codePointAt(line, starts[left - 1]))) --left;
  // The scan stops before the last entry, where no code point begins.
  size_t right = cursor;
  while (right + 1 < starts.size() && parser::isIdentChar(codePointAt(line, starts[right]))) ++right;
  return std::string(line.substr(starts[left], starts[right] - starts[left]));
}

NameParts namePartsBeforeCursor(std::string_view line, int64_t column) {
  const auto starts = codePointStarts(line);
  const size_t cursor = cursorIndex(starts, column);
  // Only the left side is scanned, so what follows the cursor is left out.
  size_t left = cursor;
  while (left > 0 && isNameChar(codePointAt(line, starts[left - 1]))) --left;
  const std::string_view run = line.substr(starts[left], starts[cursor] - starts[left]);
  std::vector<std::string> pieces;  // left to right; k dots give k + 1 pieces
  size_t begin = 0;
  // "a.b.c" gives pieces a and b, leaves c as the word, and reverses the qualifiers to b, a; a
  // leading dot gives an empty qualifier.
  for (size_t dot = run.find('.'); dot != std::string_view::npos; dot = run.find('.', begin)) {
    pieces.emplace_back(run.substr(begin, dot - begin));
    begin = dot + 1;
  }
  NameParts parts;
  parts.word = std::string(run.substr(begin));
  parts.qualifiers.assign(pieces.rbegin(), pieces.rend());
  return parts;
}

}  // namespace corvane::services
