/*
 * Gathers what is known of the cursor's place: first offsets and words from the text of its line,
 * which need no parse, then the context, instantiation and name from the tree when the parse
 * succeeded.
 */
#include "services/denotation/cursor_site.h"

#include <algorithm>

#include "parser/lexical/char_classes.h"
#include "parser/lexical/name_key.h"
#include "services/denotation/attribute_names.h"
#include "services/denotation/text_lines.h"
#include "text/utf8.h"

namespace corvane::services {

std::optional<CursorSite> cursorSiteAt(const RequestLocation& request, const parser::ParseResult* parse) {
  auto line = request.contents.line(request.line);
  if (!line) return std::nullopt;
  CursorSite site;
  // Only the address is kept, so the request must outlive the site.
  site.request = &request;
  site.line = *line;
  // A negative column counts as 0, and one past the end stops at the line's size.
  site.lineOffset = std::min(text::offsetAfterCodePoints(*line, 0, std::max<int64_t>(request.column, 0)), line->size());
  site.textOffset = static_cast<std::size_t>(line->data() - request.contents.str().data()) + site.lineOffset;
  site.wordStart = site.lineOffset;
  // With `a <= cnt` and the cursor at byte 7, this steps back to 5, where `cnt` begins.
  while (site.wordStart > 0 && parser::isWordOrNonAsciiByte(static_cast<unsigned char>((*line)[site.wordStart - 1])))
    --site.wordStart;
  site.parserColumn = parserColumnOf(*line, request.column);
  site.word = identifierAt(*line, request.column);
  site.key = parser::nameKey(site.word);
  site.parts = namePartsBeforeCursor(*line, request.column);
  site.attribute = !site.key.empty() && attributeNameAt(*line, request.column);
  if (parse && parse->succeeded()) {
    site.offset = parseOffsetOf(*parse, request);
    // The chain of locations is found from the root; the name's walk goes on from the innermost
    // node on it, and the instantiation is read off the chain.
    site.context = contextAt(request.line + 1, site.parserColumn, parse->designFile);
    NameWalkFrom innermost;
    site.instantiation = instantiationIn(site.context, &innermost, &site.declarativeParts);
    // Must follow instantiationIn, which fills `innermost`.
    if (site.offset) site.tree = nameAtOffset(*parse, *site.offset, innermost);
  }
  return site;
}

}  // namespace corvane::services
