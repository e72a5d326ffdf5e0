#pragma once

// The name at a cursor, cut out of one line of the editor's text. The request's column (code
// points before the cursor) is turned into a byte offset once (`cursorInLine`); every other
// question takes that offset, or the offset of a word found in the text. Identifier characters are
// Unicode letters, marks and numbers and "_": one rule for where a word begins and ends.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::services {

// Where a cursor stands in its line: the byte offset (a negative column counts as 0, one past the
// end as the end) and how many code points past the line's end the column asked for.
struct LineCursor {
  std::size_t offset = 0;
  int64_t beyond = 0;
};
LineCursor cursorInLine(std::string_view line, int64_t column);

// The word that the offset touches on either side: its bytes [start, end); an empty span at the
// offset where none touches it.
struct WordSpan {
  std::size_t start = 0;
  std::size_t end = 0;
};
WordSpan wordAround(std::string_view line, std::size_t offset);

// The identifier characters touching the offset on both sides, joined; empty when none touches
// it. A selected name never comes back whole.
inline std::string identifierAt(std::string_view line, std::size_t offset) {
  const WordSpan word = wordAround(line, offset);
  return std::string(line.substr(word.start, word.end - word.start));
}

// The dotted name that ends at the offset, split at its dots.
struct NameParts {
  std::string word;                     // the piece after the last dot, possibly empty
  std::vector<std::string> qualifiers;  // the pieces before it, nearest to the cursor first
};
NameParts namePartsBeforeCursor(std::string_view line, std::size_t offset);

// Whether the word at the offset follows an apostrophe as an attribute's name does (`x'length`);
// `'a'` is a character literal.
bool attributeNameAt(std::string_view line, std::size_t offset);

// The parser's column (from 1) of the byte offset of a line: a tab advances to the next tab stop,
// as the parser counts.
int64_t parserColumnOf(std::string_view line, std::size_t offset);

}  // namespace corvane::services
