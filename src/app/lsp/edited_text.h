#pragma once

// A text under a run of range changes, each placed by the editor's position (a line from 0 and a
// character in UTF-16 code units, as TextLines::offsetOf places it) in the text the changes before
// it left. The text is held in chunks of a few KiB, each with the places of its line ends, so that
// a change costs its own size, its line's and a walk over the chunks' counts from the last one,
// whatever order the changes come in; in the order of the text (or the reverse), as editors send
// them, the walks come to the number of chunks once.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::app::lsp {

class EditedText {
 public:
  explicit EditedText(std::string_view text);

  // The byte offset of an editor's position: a character past its line's end is the line's end
  // (before its line break), a line past the text's last is the text's end.
  std::size_t offsetOf(std::int64_t line, std::int64_t character);
  // Replaces the bytes from `start` to `end` (offsets of the current text, start <= end).
  void replace(std::size_t start, std::size_t end, std::string_view replacement);
  // The text as the changes left it; the object is spent.
  std::string take();

  // The bytes read and written and the chunks passed so far: a measure of the work. Moves inside
  // one chunk, bounded by its size, are not counted.
  std::uint64_t work() const { return work_; }

 private:
  struct Chunk {
    std::string bytes;
    // The offsets of the bytes that end a line, as text::endsLine tells within the chunk: a
    // carriage return last in the chunk is among them even where the next chunk begins with a
    // line feed (see lineEndsOf).
    std::vector<std::uint32_t> ends;
  };

  // The chunk's line ends, without a carriage return that the next chunk's line feed ends.
  std::size_t lineEndsOf(std::size_t chunk) const;
  // Moves the known chunk to the one that holds `offset` (the last one for the text's end).
  void knowChunkAt(std::size_t offset);
  void knowNextChunk();
  void knowPreviousChunk();
  // The start of line `line`, or the text's size when it has no such line.
  std::size_t lineStart(std::int64_t line);
  // Replaces the chunk's bytes from `from` to `to`, keeping its line ends.
  void edit(Chunk& chunk, std::size_t from, std::size_t to, std::string_view replacement);
  // Splits an overgrown chunk into chunks of the usual size.
  void split(std::size_t chunk);
  // Appends chunks of `text`, with their line ends.
  void append(std::string_view text);

  std::vector<Chunk> chunks_;
  std::size_t size_ = 0;
  // The chunk the last change or position was in: its index, offset and the lines before it.
  std::size_t known_ = 0;
  std::size_t knownOffset_ = 0;
  std::size_t knownLines_ = 0;
  std::uint64_t work_ = 0;
};

}  // namespace corvane::app::lsp
