#include "services/denotation/site/cursor_site.h"

#include <tuple>
#include <utility>

#include "parser/lexical/name_key.h"
#include "services/cursor/text_pieces.h"
#include "services/denotation/scopes/request_resolution.h"

namespace corvane::services {
namespace {

bool ofRequestText(const parser::ParseResult& parse, const CursorSite& site) {
  return parse.text && parse.text->data() == site.request->contents.str().data();
}

// The cursor's byte offset in the parse's own text, which the tree's spans point into: the site's
// own where the parse is of the request's very text, else found again on the parse's line (a
// parse of an earlier text of the file, answered from while the new one is made).
std::optional<std::size_t> parseOffsetAt(const parser::ParseResult& parse, const CursorSite& site) {
  if (ofRequestText(parse, site)) return site.textOffset;
  return parseOffsetOf(parse, *site.request);
}

// The extended identifier that holds the line's byte `at` (its backslashes too), as the pieces of
// the line read it; none where the byte stands elsewhere.
std::optional<std::pair<std::size_t, std::size_t>> extendedIdentifierAt(std::string_view line, std::size_t at) {
  std::optional<std::pair<std::size_t, std::size_t>> found;
  // Most lines hold no backslash up to the cursor: they are not read piece by piece.
  if (line.substr(0, at + 1).find(parser::kExtendedIdentifierMark) == std::string_view::npos) return found;
  forEachTextPiece(line, 0, [&](TextPiece, std::size_t begin, std::size_t end, bool) {
    if (begin > at) return false;
    if (line[begin] == parser::kExtendedIdentifierMark && at < end && end - begin >= 2) found = {begin, end};
    return !found;
  });
  return found;
}

// The chain at `offset` of `parse`, as `contextAt` finds it: in a run of words, the last word's
// where it holds for the offset too, as it mostly does for words in text order.
FileContext keptContextAt(std::size_t offset, const parser::ParseResult& parse,
                          const syntax::Spanned<syntax::Top>** item, std::size_t* codeFrom) {
  UnitSightsKept* kept = UnitSightsKept::onThisThread();
  if (!kept) return contextAt(offset, parse, item, codeFrom);
  UnitSightsKept::Descent& last = kept->descent();
  if (last.parse != &parse || offset < last.from || offset >= last.to) {
    std::pair<std::size_t, std::size_t> holdsFor;
    last.context = contextAt(offset, parse, &last.item, &last.codeFrom, &holdsFor);
    last.parse = &parse;
    std::tie(last.from, last.to) = holdsFor;
  }
  *item = last.item;
  *codeFrom = last.codeFrom;
  return last.context;
}

// What the tree of `parse` says at a site made from the text alone.
void readTreeAt(CursorSite& site, const parser::ParseResult* parse) {
  if (!parse || !parse->succeeded()) return;
  site.offset = parseOffsetAt(*parse, site);
  // The chain of locations is found from the root; the name's walk goes on from the innermost
  // node on it, and the instantiation is read off the chain.
  if (site.offset) {
    std::size_t codeFrom = 0;
    site.context = keptContextAt(*site.offset, *parse, &site.item, &codeFrom);
    if (ofRequestText(*parse, site)) site.codeFrom = codeFrom;
  }
  NameWalkFrom innermost;
  site.instantiation = instantiationIn(site.context, &innermost, &site.declarativeParts);
  if (site.offset) site.tree = nameAtOffset(*parse, *site.offset, innermost);
  // A selected name whose line ends after a dot: its prefix is on the lines before.
  if (site.parts.qualifiers.empty() && !site.tree.selectedPrefix.empty() && !site.extended)
    site.parts.qualifiers.assign(site.tree.selectedPrefix.begin(), site.tree.selectedPrefix.end());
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
  site.word = std::string(line.substr(word.start, word.end - word.start));
  site.parts = namePartsBeforeCursor(line, site.lineOffset);
  // An extended identifier is the text between its backslashes, as the tree keeps it.
  if (auto extended = extendedIdentifierAt(line, site.lineOffset)) {
    const auto [begin, end] = *extended;
    const bool closed = line[end - 1] == parser::kExtendedIdentifierMark && end - begin > 2;
    site.wordStart = begin + 1;
    site.word = std::string(line.substr(begin + 1, end - begin - (closed ? 2 : 1)));
    site.parts = NameParts{site.word, {}};
    site.extended = true;
  }
  site.key = parser::nameKey(site.word);
  site.attribute = !site.key.empty() && attributeNameAt(line, site.lineOffset);
  readTreeAt(site, parse);
  return site;
}

}  // namespace corvane::services
