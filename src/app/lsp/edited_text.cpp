#include "app/lsp/edited_text.h"

#include <algorithm>

#include "text/utf8.h"

namespace corvane::app::lsp {

EditedText::EditedText(std::string text) : before_(std::move(text)) {}

char EditedText::at(std::size_t offset) const {
  if (offset < before_.size()) return before_[offset];
  return after_[after_.size() - 1 - (offset - before_.size())];
}

// As text::endsLine, across the gap.
bool EditedText::endsLineAt(std::size_t offset) const {
  const char c = at(offset);
  return c == '\n' || (c == '\r' && (offset + 1 == size() || at(offset + 1) != '\n'));
}

void EditedText::moveGapTo(std::size_t offset) {
  while (before_.size() > offset) {
    after_.push_back(before_.back());
    before_.pop_back();
    ++work_;
  }
  while (before_.size() < offset) {
    before_.push_back(after_.back());
    after_.pop_back();
    ++work_;
  }
}

std::size_t EditedText::lineStart(std::int64_t line) {
  while (knownLine_ < line) {
    std::size_t at = knownStart_;
    while (at < size() && !endsLineAt(at)) ++at;
    work_ += at - knownStart_;
    if (at + 1 >= size()) return size();  // no further line: a final line end opens none
    knownStart_ = at + 1;
    ++knownLine_;
  }
  while (knownLine_ > line) knowPreviousLine();
  return knownStart_;
}

void EditedText::knowPreviousLine() {
  // Back over the previous line's end to that line's start.
  std::size_t start = knownStart_ - 1;
  while (start > 0 && !endsLineAt(start - 1)) --start;
  work_ += knownStart_ - start;
  knownStart_ = start;
  --knownLine_;
}

std::size_t EditedText::offsetOf(std::int64_t line, std::int64_t character) {
  if (line < 0) return 0;
  const std::size_t start = lineStart(line);
  if (start >= size()) return size();
  // The line without its line end (and without the carriage return before a line feed).
  std::size_t end = start;
  while (end < size() && at(end) != '\n' && at(end) != '\r') ++end;
  std::size_t offset = start;
  for (std::int64_t seen = 0; offset < end && seen < character;) {
    const std::uint32_t length =
        std::min<std::uint32_t>(text::utf8Length(static_cast<unsigned char>(at(offset))), end - offset);
    seen += length == 4 ? 2 : 1;
    offset += length;
  }
  work_ += offset - start;
  return offset;
}

void EditedText::replace(std::size_t start, std::size_t end, const std::string& replacement) {
  // A change may join a carriage return before it to a line feed it brings, or part them: the
  // line known from here on begins before both.
  while (knownStart_ > start || (knownStart_ == start && knownLine_ > 0)) knowPreviousLine();
  moveGapTo(start);
  const std::size_t removed = std::min(end, size()) - start;
  after_.resize(after_.size() - removed);
  before_ += replacement;
  work_ += replacement.size();
}

std::string EditedText::take() {
  moveGapTo(size());
  return std::move(before_);
}

}  // namespace corvane::app::lsp
