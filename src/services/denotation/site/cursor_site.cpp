#include "services/denotation/site/cursor_site.h"

#include "parser/lexical/name_key.h"

namespace corvane::services {
namespace {

// The cursor's byte offset in the parse's own text, which the tree's spans point into: the site's
// own where the parse is of the request's very text, else found again on the parse's line (a
// parse of an earlier text of the file, answered from while the new one is made).
std::optional<std::size_t> parseOffsetAt(const parser::ParseResult& parse, const CursorSite& site) {
  if (parse.text && parse.text->data() == site.request->contents.str().data()) return site.textOffset;
  return parseOffsetOf(parse, *site.request);
}

}  // namespace

std::optional<CursorSite> cursorSiteAt(const RequestLocation& request, const parser::ParseResult* parse) {
  auto line = request.contents.line(request.line);
  if (!line) return std::nullopt;
  return cursorSiteFrom(request, *line, requestCursorIn(request, *line), parse);
}

RequestLocation withCursorOffset(RequestLocation request) {
  if (request.offset || request.column < 0) return request;
  auto line = request.contents.line(request.line);
  if (!line) return request;
  const LineCursor cursor = cursorInLine(*line, request.column);
  if (cursor.beyond == 0)
    request.offset = static_cast<std::size_t>(line->data() - request.contents.str().data()) + cursor.offset;
  return request;
}

LineCursor requestCursorIn(const RequestLocation& request, std::string_view line) {
  const auto lineStart = static_cast<std::size_t>(line.data() - request.contents.str().data());
  if (request.offset && *request.offset >= lineStart && *request.offset <= lineStart + line.size())
    return LineCursor{*request.offset - lineStart, 0};
  return cursorInLine(line, request.column);
}

CursorSite cursorSiteFrom(const RequestLocation& request, std::string_view line, const LineCursor& cursor,
                          const parser::ParseResult* parse) {
  CursorSite site;
  site.request = &request;
  site.line = line;
  site.lineOffset = cursor.offset;
  site.textOffset = static_cast<std::size_t>(line.data() - request.contents.str().data()) + site.lineOffset;
  const WordSpan word = wordAround(line, site.lineOffset);
  site.wordStart = word.start;
  site.parserColumn = parserColumnOf(line, site.lineOffset) + cursor.beyond;
  site.word = std::string(line.substr(word.start, word.end - word.start));
  site.key = parser::nameKey(site.word);
  site.parts = namePartsBeforeCursor(line, site.lineOffset);
  site.attribute = !site.key.empty() && attributeNameAt(line, site.lineOffset);
  readTreeAt(site, parse);
  return site;
}

void readTreeAt(CursorSite& site, const parser::ParseResult* parse) {
  if (!parse || !parse->succeeded()) return;
  site.offset = parseOffsetAt(*parse, site);
  // The chain of locations is found from the root; the name's walk goes on from the innermost
  // node on it, and the instantiation is read off the chain.
  site.context = contextAt(site.request->line + 1, site.parserColumn, parse->designFile);
  NameWalkFrom innermost;
  site.instantiation = instantiationIn(site.context, &innermost, &site.declarativeParts);
  if (site.offset) site.tree = nameAtOffset(*parse, *site.offset, innermost);
}

}  // namespace corvane::services
