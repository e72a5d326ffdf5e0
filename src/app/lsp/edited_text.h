#pragma once

// A text under a run of range changes, each placed by the editor's position (a line from 0 and a
// character in UTF-16 code units, as TextLines::offsetOf places it) in the text the changes before
// it left. The text is split at a gap where the last change was made: a change moves the gap by
// the distance from the one before and reads the lines between, so that changes in the order of
// the text (or the reverse), as editors send them, cost the text's size and their own once.

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane::app::lsp {

class EditedText {
 public:
  explicit EditedText(std::string text);

  // The byte offset of an editor's position: a character past its line's end is the line's end
  // (before its line break), a line past the text's last is the text's end.
  std::size_t offsetOf(std::int64_t line, std::int64_t character);
  // Replaces the bytes from `start` to `end` (offsets of the current text, start <= end).
  void replace(std::size_t start, std::size_t end, const std::string& replacement);
  // The text as the changes left it; the object is spent.
  std::string take();

  // The bytes moved and read so far: a measure of the work.
  std::uint64_t work() const { return work_; }

 private:
  std::size_t size() const { return before_.size() + after_.size(); }
  char at(std::size_t offset) const;
  bool endsLineAt(std::size_t offset) const;
  void moveGapTo(std::size_t offset);
  // The start of line `line`, or the text's size when it has no such line; read from the line
  // whose start is known.
  std::size_t lineStart(std::int64_t line);
  // Makes the line before the known one known.
  void knowPreviousLine();

  std::string before_;  // the text before the gap
  std::string after_;   // the text after the gap, last byte first
  // A line whose start is known: its index and offset.
  std::int64_t knownLine_ = 0;
  std::size_t knownStart_ = 0;
  std::uint64_t work_ = 0;
};

}  // namespace corvane::app::lsp
