/*
 * Covers both origins of a line index: handed over with the text, or made on first use.
 */
#include "services/editor/request_text.h"

namespace corvane::services {

RequestText::RequestText(std::string text)
    : text_(std::make_shared<const std::string>(std::move(text))), own_(std::make_shared<OwnIndex>()) {}

RequestText::RequestText(std::shared_ptr<const std::string> text, std::shared_ptr<const text::LineIndex> lines)
    : text_(std::move(text)), lines_(std::move(lines)) {}

const text::LineIndex& RequestText::lines() const {
  if (lines_) return *lines_;
  // Copies share this state, so one index serves them all even when several threads ask at once.
  std::call_once(own_->made, [&] { own_->lines = std::make_unique<const text::LineIndex>(*text_); });
  return *own_->lines;
}

}  // namespace corvane::services
