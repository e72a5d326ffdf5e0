#include "services/editor/request_text.h"

namespace corvane::services {

RequestText::RequestText(std::string text)
    : text_(std::make_shared<const std::string>(std::move(text))), lines_(std::make_shared<const text::LineIndex>(*text_)) {}

RequestText::RequestText(std::shared_ptr<const std::string> text, std::shared_ptr<const text::LineIndex> lines)
    : text_(std::move(text)), lines_(std::move(lines)) {}

}  // namespace corvane::services
