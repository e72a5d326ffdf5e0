#include "app/lsp/text_positions.h"

#include <algorithm>

#include "parser/kernel/state.h"
#include "parser/lexical/char_classes.h"
#include "text/utf8.h"

namespace corvane::app::lsp {

namespace {

// Code units of the code point whose UTF-8 sequence is `bytes` long.
std::int64_t utf16Units(std::uint32_t bytes) { return bytes == 4 ? 2 : 1; }

std::int64_t nextColumn(std::int64_t column, char byte) {
  if (byte == '\t') return parser::nextTabStop(column);
  return column + 1;
}

std::uint32_t sequenceLength(std::string_view line, std::size_t at) {
  std::uint32_t length = text::utf8Length(static_cast<unsigned char>(line[at]));
  return static_cast<std::uint32_t>(std::min<std::size_t>(length, line.size() - at));
}

// Where the parser's one-based column falls in a line, as a byte and as a UTF-16 offset: at the
// character whose span holds it (a column inside a tab's span is the tab's), or at the line's end
// with the columns past it.
struct ColumnPlace {
  std::size_t byte = 0;
  std::int64_t units = 0;
  std::int64_t pastEnd = 0;
};

ColumnPlace placeOfColumn(std::string_view line, std::int64_t column) {
  ColumnPlace place;
  std::int64_t current = 1;
  while (place.byte < line.size()) {
    std::int64_t next = nextColumn(current, line[place.byte]);
    if (next > column) return place;
    std::uint32_t length = sequenceLength(line, place.byte);
    place.units += utf16Units(length);
    current = next;
    place.byte += length;
  }
  place.pastEnd = std::max<std::int64_t>(0, column - current);
  return place;
}

// A character of a word: letters, digits, the underscore and every character beyond ASCII (the
// Latin-1 letters of identifiers).
bool isWordByte(char byte) { return parser::isWordOrNonAsciiByte(static_cast<unsigned char>(byte)); }

}  // namespace

TextLines::TextLines(std::string_view text) : lines_(std::make_shared<const text::LineIndex>(text)) {}

TextLines::TextLines(std::shared_ptr<const text::LineIndex> lines) : lines_(std::move(lines)) {}

std::optional<std::string_view> TextLines::line(std::int64_t index) const { return lines_->line(index); }

std::int64_t codePointsBeforeUnit(std::string_view line, std::int64_t units) {
  std::int64_t seen = 0;
  std::int64_t codePoints = 0;
  for (std::size_t at = 0; at < line.size() && seen < units; ++codePoints) {
    std::uint32_t length = sequenceLength(line, at);
    seen += utf16Units(length);
    at += length;
  }
  return codePoints;
}

std::int64_t columnOfUnit(std::string_view line, std::int64_t units) {
  std::int64_t seen = 0;
  std::int64_t column = 1;
  std::size_t at = 0;
  while (at < line.size() && seen < units) {
    std::uint32_t length = sequenceLength(line, at);
    seen += utf16Units(length);
    column = nextColumn(column, line[at]);
    at += length;
  }
  return column - 1 + std::max<std::int64_t>(0, units - seen);
}

std::int64_t unitOfColumn(std::string_view line, std::int64_t column) {
  const ColumnPlace place = placeOfColumn(line, column);
  return place.units + place.pastEnd;
}

TextLines::Position TextLines::protocolPosition(std::int64_t line, std::int64_t column) const {
  Position position{std::max<std::int64_t>(0, line - 1), std::max<std::int64_t>(0, column - 1)};
  if (auto lineText = this->line(line - 1)) position.character = unitOfColumn(*lineText, column);
  return position;
}

std::size_t TextLines::offsetOf(Position position) const {
  if (position.line < 0) return 0;
  auto lineText = line(position.line);
  if (!lineText) return lines_->text().size();
  std::string_view text = lineText->substr(0, lineText->size() - (lineText->ends_with('\r') ? 1 : 0));
  std::size_t at = 0;
  for (std::int64_t seen = 0; at < text.size() && seen < position.character;) {
    std::uint32_t length = sequenceLength(text, at);
    seen += utf16Units(length);
    at += length;
  }
  return lines_->lineStart(static_cast<std::size_t>(position.line)) + at;
}

TextLines::Position TextLines::textEnd(std::int64_t line, std::int64_t column, std::int64_t codePoints) const {
  auto lineText = this->line(line - 1);
  if (!lineText) return protocolPosition(line, column);
  // A carriage return stands only at the end of a line, before its line feed, and counts one column
  // and one unit as every column past the end does: the line without it places the start as the
  // whole line would.
  std::string_view text = lineText->substr(0, std::min(lineText->size(), lineText->find('\r')));
  const ColumnPlace place = placeOfColumn(text, column);
  const Position start{line - 1, place.units + place.pastEnd};
  const std::size_t at = place.byte;
  std::size_t end = at;
  while (end < text.size() && isWordByte(text[end])) end += sequenceLength(text, end);
  if (end == at && at < text.size()) end += sequenceLength(text, at);  // at least the character there
  Position position = start;
  for (std::size_t next = at; next < text.size() && (codePoints > 0 || next < end); --codePoints) {
    std::uint32_t length = sequenceLength(text, next);
    position.character += utf16Units(length);
    next += length;
  }
  std::size_t lineEnd = lines_->lineStart(static_cast<std::size_t>(line - 1)) + lineText->size();
  if (position.character == start.character && at == text.size() && lineEnd < lines_->text().size())
    return Position{start.line + 1, 0};
  return position;
}

}  // namespace corvane::app::lsp
