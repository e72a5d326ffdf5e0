#include "services/queries/hover_query.h"

#include "parser/lexical/name_key.h"
#include "parser/lexical/reserved_words.h"
#include "services/editor/identifier_word.h"
#include "services/queries/text_lines.h"
#include "services/rendering/cursor_words.h"
#include "services/rendering/declaration_docs.h"
#include "services/rendering/location_note.h"
#include "syntax/printer/layout.h"

namespace corvane::services {
namespace {

using syntax::printer::Doc;

const VisibleEntry& shownEntry(const std::vector<VisibleEntry>& entries) {
  for (const VisibleEntry& entry : entries) {
    if (std::holds_alternative<ThisUnit>(entry.location)) return entry;
  }
  return entries.front();
}

}  // namespace

std::string keywordHoverText(const std::string& word) { return "Keyword: " + word; }

std::string identifierHoverText(const std::string& word, const Resolution& resolution) {
  if (const auto* error = std::get_if<std::string>(&resolution)) return *error;
  const auto& visible = std::get<ResolvedRequest>(resolution).visibleSymbols;
  auto entries = visible.find(parser::nameKey(word));
  if (entries.empty()) return "Could not find identifier: " + word;
  const VisibleEntry& entry = shownEntry(entries);
  Doc doc = syntax::printer::concat(renderHoverDecl(word, entry.symbol->symbolKind), syntax::printer::character(' '),
                                    syntax::printer::character('('), declLocationDoc(entry.location),
                                    syntax::printer::character(')'));
  return syntax::printer::render(doc, syntax::printer::widePage);
}

std::optional<std::string> hoverAt(const IDEData& ide, const Database& index, const RequestLocation& request) {
  Resolution resolution = resolveRequestLocation(ide, index, request);
  auto line = lineOfText(request.contents, request.line);
  if (!line) return std::nullopt;
  NameParts parts = namePartsBeforeCursor(*line, request.column);
  std::string word = parts.qualifiers.empty() ? identifierAt(*line, request.column) : parts.qualifiers.back();
  if (parser::isReservedWord(parser::nameKey(word))) return keywordHoverText(word);
  if (!isIdentifierWord(word)) return std::nullopt;
  return identifierHoverText(word, resolution);
}

}  // namespace corvane::services
