/*
 * Lets a request share its file's held parse.
 */
#include "services/queries/held_request_text.h"

namespace corvane::services {

RequestLocation withHeldText(RequestParses& parses, RequestLocation request) {
  const ParseResultPtr held = parses.heldParseFor(request.file, request.contents);
  if (!held || held->text.get() == &request.contents.str()) return request;
  // The line index pointer co-owns the parse, so the lines live as long as the request does.
  request.contents = RequestText(held->text, std::shared_ptr<const text::LineIndex>(held, &held->lines()));
  return request;
}

}  // namespace corvane::services
