#include "services/queries/request_cursor_text.h"

#include "text/utf8.h"

namespace corvane::services {

namespace {
// Tells the text's block comments apart from the other tables of a request's text.
constexpr char kBlockComments = 0;
}  // namespace

const BlockComments& keptBlockComments(const RequestText& text) {
  // The pointer is kept by the text, so the reference lives as long as any copy of it.
  return *std::static_pointer_cast<const BlockComments>(text.derived(
      &kBlockComments, [&] { return std::make_shared<const BlockComments>(blockCommentsOf(std::string_view(text))); }));
}

CursorText cursorTextOf(const RequestLocation& request) {
  if (request.offset) return cursorTextAt(request.contents, *request.offset, keptBlockComments(request.contents));
  std::optional<std::string_view> line = request.contents.line(request.line);
  if (!line || request.column < 0) return CursorText::Code;
  const std::size_t lineStart = static_cast<std::size_t>(line->data() - request.contents.str().data());
  return cursorTextAt(request.contents, lineStart + text::offsetAfterCodePoints(*line, 0, request.column),
                      keptBlockComments(request.contents));
}

CursorText cursorTextOf(const CursorSite& site) {
  if (site.request->column < 0 && !site.request->offset) return CursorText::Code;
  if (site.codeFrom) return cursorTextFrom(site.request->contents, *site.codeFrom, site.textOffset);
  return cursorTextAt(site.request->contents, site.textOffset, keptBlockComments(site.request->contents));
}

}  // namespace corvane::services
