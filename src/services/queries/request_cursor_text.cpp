#include "services/queries/request_cursor_text.h"

#include "text/utf8.h"

namespace corvane::services {

CursorText cursorTextOf(const RequestLocation& request) {
  std::optional<std::string_view> line = request.contents.line(request.line);
  if (!line || request.column < 0) return CursorText::Code;
  const std::size_t lineStart = static_cast<std::size_t>(line->data() - request.contents.str().data());
  return cursorTextAt(request.contents, lineStart + text::offsetAfterCodePoints(*line, 0, request.column));
}

}  // namespace corvane::services
