#pragma once

// The lines of a text, as every reader of this system counts them: a line ends at a line feed, or
// at a carriage return that no line feed follows (one before a line feed stays on its line, as one
// more character). A final line end opens no further line, and an empty text has no lines.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace corvane::text {

// Whether the byte at `at` ends a line.
inline bool endsLine(std::string_view text, std::size_t at) {
  const char c = text[at];
  return c == '\n' || (c == '\r' && (at + 1 == text.size() || text[at + 1] != '\n'));
}

// The offset of the first line end at or after `from`, or the text's size when none follows. The
// line's text is what lies before it; the next line begins one byte after it.
inline std::size_t lineEndFrom(std::string_view text, std::size_t from) {
  // A byte at a time: find_first_of looks each byte up in its set, several times slower.
  for (std::size_t at = from; at < text.size(); ++at) {
    const char c = text[at];
    if ((c == '\n' || c == '\r') && endsLine(text, at)) return at;
  }
  return text.size();
}

// Where each line of a text begins, found in one pass, so that every look-up of a line by its
// number or of the line that holds an offset takes time independent of where in the text it is.
// Holds a view of the text, which must outlive it.
class LineIndex {
 public:
  explicit LineIndex(std::string_view text);

  std::string_view text() const { return text_; }
  std::size_t lineCount() const { return count_; }

  // The line with this index (from 0), without its line end; none when the text has no such line.
  std::optional<std::string_view> line(std::int64_t index) const;
  // Where the line with this index begins: one below lineCount(), or one that lineIndexOf gives.
  std::size_t lineStart(std::size_t index) const { return narrow_.empty() ? wide_[index] : narrow_[index]; }
  // The index (from 0) of the line that holds the byte at `offset`; an offset past the last line
  // end is on the line after it (the one that a final line end does not open).
  std::size_t lineIndexOf(std::size_t offset) const;

 private:
  // The first line's 0, then one past each line end: in 4 bytes each where the text allows it, for a
  // project keeps the index of every file it parses. Exactly one of them holds the starts.
  template <class Offset>
  void find(std::vector<Offset>& starts);

  std::string_view text_;
  std::vector<std::uint32_t> narrow_;
  std::vector<std::size_t> wide_;
  std::size_t count_ = 0;
};

}  // namespace corvane::text
