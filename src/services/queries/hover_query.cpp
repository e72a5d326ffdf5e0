#include "services/queries/hover_query.h"

#include "parser/lexical/name_key.h"
#include "parser/lexical/reserved_words.h"
#include "services/editor/identifier_word.h"
#include "services/queries/record_members.h"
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

// The record element that a selected name reaches at the cursor, `qualifiers`
// nearest first, looked up from the unit's own objects first, as for a plain name.
std::optional<std::string> elementHoverText(const Database& index, const Resolution& resolution,
                                            const std::vector<std::string>& qualifiers, const std::string& word) {
  const auto* resolved = std::get_if<ResolvedRequest>(&resolution);
  if (!resolved) return std::nullopt;
  const VisibleSymbols& visible = resolved->visibleSymbols;
  auto entries = visible.find(parser::nameKey(qualifiers.back()));
  std::vector<const VisibleEntry*> objects;
  objects.reserve(entries.size());
  for (const VisibleEntry& entry : entries)
    if (std::holds_alternative<ThisUnit>(entry.location)) objects.push_back(&entry);
  for (const VisibleEntry& entry : entries)
    if (!std::holds_alternative<ThisUnit>(entry.location)) objects.push_back(&entry);
  std::vector<std::string> path(qualifiers.rbegin() + 1, qualifiers.rend());
  path.push_back(word);
  auto element = recordElementAt(index, visible, path, objects);
  if (!element) return std::nullopt;
  return syntax::printer::render(renderElementHover(element->name, *element->subtype, element->record->symbolName),
                                 syntax::printer::widePage);
}

}  // namespace

std::string keywordHoverText(const std::string& word) { return "Keyword: " + word; }

HoverAnswer identifierHoverText(const std::string& word, const Resolution& resolution) {
  if (const auto* error = std::get_if<std::string>(&resolution)) return {*error, false};
  const auto& visible = std::get<ResolvedRequest>(resolution).visibleSymbols;
  auto entries = visible.find(parser::nameKey(word));
  if (entries.empty()) return {"Could not find identifier: " + word, false};
  const VisibleEntry& entry = shownEntry(entries);
  Doc doc = syntax::printer::concat(renderHoverDecl(entry.symbol->symbolName, entry.symbol->symbolKind),
                                    syntax::printer::character(' '), syntax::printer::character('('),
                                    declLocationDoc(entry.location), syntax::printer::character(')'));
  return {syntax::printer::render(doc, syntax::printer::widePage)};
}

std::optional<std::string> hoverAt(const IDEData& ide, const Database& index, const RequestLocation& request) {
  auto answer = hoverAnswerAt(ide, index, request);
  if (!answer) return std::nullopt;
  return std::move(answer->text);
}

std::optional<HoverAnswer> hoverAnswerAt(const IDEData& ide, const Database& index, const RequestLocation& request) {
  Resolution resolution = resolveRequestLocation(ide, index, request);
  auto line = lineOfText(request.contents, request.line);
  if (!line) return std::nullopt;
  NameParts parts = namePartsBeforeCursor(*line, request.column);
  std::string word = identifierAt(*line, request.column);
  if (parser::isReservedWord(parser::nameKey(word))) return HoverAnswer{keywordHoverText(word)};
  if (!isIdentifierWord(word)) return std::nullopt;
  // After a dot: the element of the record that the prefix reaches; a name that is no such element
  // (a package's declaration named with its package, say) is described as the plain name.
  if (!parts.qualifiers.empty()) {
    if (auto element = elementHoverText(index, resolution, parts.qualifiers, word)) return HoverAnswer{*element};
  }
  return identifierHoverText(word, resolution);
}

}  // namespace corvane::services
