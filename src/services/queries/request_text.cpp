/*
 * Turns a request's line and column into a byte offset in its contents and classifies the text
 * there; a place on no line counts as code.
 */
#include "services/queries/request_text.h"

#include "services/queries/text_lines.h"
#include "text/utf8.h"

namespace corvane::services {

CursorText cursorTextOf(const RequestLocation& request) {
  std::optional<std::string_view> line = lineOfText(request.contents, request.line);
  if (!line || request.column < 0) return CursorText::Code;
  const std::size_t lineStart = static_cast<std::size_t>(line->data() - request.contents.data());
  return cursorTextAt(request.contents, lineStart + text::offsetAfterCodePoints(*line, 0, request.column));
}

}  // namespace corvane::services
