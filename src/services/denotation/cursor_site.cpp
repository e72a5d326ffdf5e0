#include "services/denotation/cursor_site.h"

#include "parser/lexical/name_key.h"
#include "services/denotation/attribute_names.h"
#include "services/denotation/text_lines.h"

namespace corvane::services {

std::optional<CursorSite> cursorSiteAt(const RequestLocation& request, const parser::ParseResult* parse) {
  auto line = request.contents.line(request.line);
  if (!line) return std::nullopt;
  CursorSite site;
  site.request = &request;
  site.line = *line;
  site.parserColumn = parserColumnOf(*line, request.column);
  site.word = identifierAt(*line, request.column);
  site.key = parser::nameKey(site.word);
  site.parts = namePartsBeforeCursor(*line, request.column);
  site.attribute = !site.key.empty() && attributeNameAt(*line, request.column);
  if (parse && parse->succeeded()) {
    site.context = contextAt(request.line + 1, site.parserColumn, parse->designFile);
    site.instantiation = instantiationIn(site.context);
    site.tree = nameAtRequest(*parse, request);
  }
  return site;
}

}  // namespace corvane::services
