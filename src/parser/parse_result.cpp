#include "parser/parse_result.h"

namespace corvane::parser {

const text::LineIndex& ParseResult::lines() const {
  std::call_once(linesMade_, [this] {
    lines_ = std::make_unique<const text::LineIndex>(text ? std::string_view(*text) : std::string_view());
  });
  return *lines_;
}

}  // namespace corvane::parser
