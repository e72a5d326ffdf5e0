#include "app/lsp/edited_text.h"

#include <algorithm>

#include "text/utf8.h"

namespace corvane::app::lsp {

namespace {

// The size chunks are cut to, and the size past which a chunk that changes grew is cut again.
constexpr std::size_t kChunkBytes = 4096;
constexpr std::size_t kMaxChunkBytes = 2 * kChunkBytes;

// As text::endsLine, within `bytes`: a carriage return last in them ends a line.
bool endsLineWithin(std::string_view bytes, std::size_t at) {
  return bytes[at] == '\n' || (bytes[at] == '\r' && (at + 1 == bytes.size() || bytes[at + 1] != '\n'));
}

// Where to cut `text` after `from` into a piece of about kChunkBytes: never between a carriage
// return and its line feed, which would make two line ends of one.
std::size_t pieceEnd(std::string_view text, std::size_t from) {
  std::size_t end = std::min(text.size(), from + kChunkBytes);
  if (end < text.size() && text[end - 1] == '\r' && text[end] == '\n') ++end;
  return end;
}

}  // namespace

EditedText::EditedText(std::string_view text) {
  append(text);
  if (chunks_.empty()) chunks_.emplace_back();
}

void EditedText::append(std::string_view text) {
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t end = pieceEnd(text, from);
    Chunk& chunk = chunks_.emplace_back();
    chunk.bytes.assign(text.substr(from, end - from));
    for (std::size_t at = 0; at < chunk.bytes.size(); ++at)
      if (endsLineWithin(chunk.bytes, at)) chunk.ends.push_back(static_cast<std::uint32_t>(at));
    work_ += end - from;
    size_ += end - from;
    from = end;
  }
}

std::size_t EditedText::lineEndsOf(std::size_t chunk) const {
  const Chunk& it = chunks_[chunk];
  const bool endsBeforeFeed = chunk + 1 < chunks_.size() && !it.ends.empty() && it.ends.back() + 1 == it.bytes.size() &&
                              it.bytes.back() == '\r' && chunks_[chunk + 1].bytes.front() == '\n';
  return it.ends.size() - (endsBeforeFeed ? 1 : 0);
}

void EditedText::knowNextChunk() {
  knownLines_ += lineEndsOf(known_);
  knownOffset_ += chunks_[known_].bytes.size();
  ++known_;
  ++work_;
}

void EditedText::knowPreviousChunk() {
  --known_;
  knownLines_ -= lineEndsOf(known_);
  knownOffset_ -= chunks_[known_].bytes.size();
  ++work_;
}

void EditedText::knowChunkAt(std::size_t offset) {
  while (known_ > 0 && offset < knownOffset_) knowPreviousChunk();
  while (known_ + 1 < chunks_.size() && offset >= knownOffset_ + chunks_[known_].bytes.size()) knowNextChunk();
}

std::size_t EditedText::lineStart(std::int64_t line) {
  if (line <= 0) return 0;
  const auto wanted = static_cast<std::size_t>(line);  // the line ends before the line's start
  while (known_ > 0 && wanted <= knownLines_) knowPreviousChunk();
  while (known_ + 1 < chunks_.size() && wanted > knownLines_ + lineEndsOf(known_)) knowNextChunk();
  if (wanted > knownLines_ + lineEndsOf(known_)) return size_;  // no such line
  return knownOffset_ + chunks_[known_].ends[wanted - knownLines_ - 1] + 1;
}

std::size_t EditedText::offsetOf(std::int64_t line, std::int64_t character) {
  if (line < 0) return 0;
  const std::size_t start = lineStart(line);
  if (start >= size_) return size_;
  knowChunkAt(start);
  // The line's bytes, read across chunks up to its line end.
  std::size_t chunk = known_;
  std::size_t chunkOffset = knownOffset_;
  auto lineByteAt = [&](std::size_t offset) -> int {
    if (offset >= size_) return -1;
    while (offset >= chunkOffset + chunks_[chunk].bytes.size()) chunkOffset += chunks_[chunk++].bytes.size();
    const char c = chunks_[chunk].bytes[offset - chunkOffset];
    return c == '\n' || c == '\r' ? -1 : static_cast<unsigned char>(c);
  };
  std::size_t offset = start;
  for (std::int64_t seen = 0; seen < character;) {
    const int lead = lineByteAt(offset);
    if (lead < 0) break;
    // A sequence cut short by the line's end is as long as what the line holds of it.
    std::uint32_t length = 1;
    for (const std::uint32_t full = text::utf8Length(static_cast<unsigned char>(lead));
         length < full && lineByteAt(offset + length) >= 0;)
      ++length;
    seen += length == 4 ? 2 : 1;
    offset += length;
  }
  work_ += offset - start;
  return offset;
}

void EditedText::edit(Chunk& chunk, std::size_t from, std::size_t to, std::string_view replacement) {
  // The byte before the change may end a line or not by what follows it: its end is read again.
  const std::size_t reread = from > 0 ? from - 1 : 0;
  auto first = std::lower_bound(chunk.ends.begin(), chunk.ends.end(), reread);
  auto last = std::lower_bound(first, chunk.ends.end(), to);
  const std::size_t kept = static_cast<std::size_t>(first - chunk.ends.begin());
  chunk.ends.erase(first, last);
  chunk.bytes.replace(from, to - from, replacement);
  const auto shift = static_cast<std::uint32_t>(replacement.size() - (to - from));  // modulo: may be negative
  for (auto after = chunk.ends.begin() + static_cast<std::ptrdiff_t>(kept); after != chunk.ends.end(); ++after)
    *after += shift;
  std::vector<std::uint32_t> added;
  for (std::size_t at = reread; at < from + replacement.size(); ++at)
    if (endsLineWithin(chunk.bytes, at)) added.push_back(static_cast<std::uint32_t>(at));
  chunk.ends.insert(chunk.ends.begin() + static_cast<std::ptrdiff_t>(kept), added.begin(), added.end());
  work_ += to - from + replacement.size() + 1;
}

void EditedText::split(std::size_t chunk) {
  Chunk whole = std::move(chunks_[chunk]);
  std::vector<Chunk> pieces;
  auto end = whole.ends.begin();
  for (std::size_t from = 0; from < whole.bytes.size();) {
    const std::size_t to = pieceEnd(whole.bytes, from);
    Chunk& piece = pieces.emplace_back();
    piece.bytes.assign(whole.bytes, from, to - from);
    for (; end != whole.ends.end() && *end < to; ++end) piece.ends.push_back(static_cast<std::uint32_t>(*end - from));
    from = to;
  }
  work_ += whole.bytes.size();
  chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(chunk));
  chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(chunk), std::make_move_iterator(pieces.begin()),
                 std::make_move_iterator(pieces.end()));
}

void EditedText::replace(std::size_t start, std::size_t end, std::string_view replacement) {
  end = std::min(end, size_);
  knowChunkAt(start);
  // The chunk known is left before every chunk that changes: the lines before it stay as counted.
  const std::size_t chunk = known_;
  if (chunk > 0) knowPreviousChunk();
  const std::size_t chunkOffset = chunk > known_ ? knownOffset_ + chunks_[known_].bytes.size() : knownOffset_;
  const std::size_t from = start - chunkOffset;
  const std::size_t here = std::min(end - start, chunks_[chunk].bytes.size() - from);
  // What the change removes past this chunk: whole chunks, then the head of one.
  std::size_t rest = end - start - here;
  std::size_t whole = chunk + 1;
  while (rest > 0 && rest >= chunks_[whole].bytes.size()) rest -= chunks_[whole++].bytes.size();
  if (rest > 0) edit(chunks_[whole], 0, rest, "");
  work_ += whole - chunk - 1;
  chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(chunk + 1), chunks_.begin() + static_cast<std::ptrdiff_t>(whole));
  edit(chunks_[chunk], from, from + here, replacement);
  size_ = size_ + replacement.size() - (end - start);
  if (chunks_[chunk].bytes.size() > kMaxChunkBytes)
    split(chunk);
  else if (chunks_[chunk].bytes.empty() && chunks_.size() > 1)
    chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(chunk));
}

std::string EditedText::take() {
  std::string text;
  text.reserve(size_);
  for (Chunk& chunk : chunks_) {
    text += chunk.bytes;
    std::string().swap(chunk.bytes);
  }
  work_ += size_;
  return text;
}

}  // namespace corvane::app::lsp
