#include "services/denotation/cursor_site.h"

#include <algorithm>

#include "parser/lexical/char_classes.h"
#include "parser/lexical/name_key.h"
#include "services/denotation/attribute_names.h"
#include "services/cursor/text_pieces.h"
#include "services/denotation/text_lines.h"
#include "text/utf8.h"

namespace corvane::services {
namespace {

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

}  // namespace

std::optional<CursorSite> cursorSiteAt(const RequestLocation& request, const parser::ParseResult* parse) {
  auto line = request.contents.line(request.line);
  if (!line) return std::nullopt;
  CursorSite site;
  site.request = &request;
  site.line = *line;
  site.lineOffset = std::min(text::offsetAfterCodePoints(*line, 0, std::max<int64_t>(request.column, 0)), line->size());
  site.textOffset = static_cast<std::size_t>(line->data() - request.contents.str().data()) + site.lineOffset;
  site.wordStart = site.lineOffset;
  while (site.wordStart > 0 && parser::isWordOrNonAsciiByte(static_cast<unsigned char>((*line)[site.wordStart - 1])))
    --site.wordStart;
  site.parserColumn = parserColumnOf(*line, request.column);
  site.word = identifierAt(*line, request.column);
  site.parts = namePartsBeforeCursor(*line, request.column);
  // An extended identifier is the text between its backslashes, as the tree keeps it.
  if (auto extended = extendedIdentifierAt(*line, site.lineOffset)) {
    const auto [begin, end] = *extended;
    const bool closed = (*line)[end - 1] == parser::kExtendedIdentifierMark && end - begin > 2;
    site.wordStart = begin + 1;
    site.word = std::string(line->substr(begin + 1, end - begin - (closed ? 2 : 1)));
    site.parts = NameParts{site.word, {}};
    site.extended = true;
  }
  site.key = parser::nameKey(site.word);
  site.attribute = !site.key.empty() && attributeNameAt(*line, request.column);
  if (parse && parse->succeeded()) {
    site.offset = parseOffsetOf(*parse, request);
    // The chain of locations is found from the root; the name's walk goes on from the innermost
    // node on it, and the instantiation is read off the chain.
    site.context = contextAt(request.line + 1, site.parserColumn, parse->designFile);
    NameWalkFrom innermost;
    site.instantiation = instantiationIn(site.context, &innermost);
    if (site.offset) site.tree = nameAtOffset(*parse, *site.offset, innermost);
    // A selected name whose line ends after a dot: its prefix is on the lines before.
    if (site.parts.qualifiers.empty() && !site.tree.selectedPrefix.empty() && !site.extended)
      site.parts.qualifiers.assign(site.tree.selectedPrefix.begin(), site.tree.selectedPrefix.end());
  }
  return site;
}

}  // namespace corvane::services
