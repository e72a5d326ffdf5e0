#include "services/queries/completion_query.h"

#include <algorithm>

#include "parser/lexical/name_key.h"
#include "services/queries/entity_snippet.h"
#include "services/queries/keyword_candidates.h"
#include "services/queries/record_members.h"
#include "services/queries/text_lines.h"
#include "services/rendering/declaration_docs.h"
#include "services/rendering/cursor_words.h"
#include "syntax/printer/layout.h"

namespace corvane::services {
namespace {

std::string editorText(const syntax::printer::Doc& doc) {
  return syntax::printer::render(doc, syntax::printer::widePage);
}

Completion symbolCompletion(const Symbol& symbol) {
  std::optional<std::string> detailed;
  if (auto detail = renderDeclDetail(symbol.symbolName, symbol.symbolKind)) detailed = editorText(*detail);
  return Completion{symbol.symbolName,
                    symbol.symbolName,
                    std::string(symbolKindLetter(symbol.symbolKind)),
                    editorText(renderSymbolDoc(symbol.symbolKind)),
                    std::move(detailed),
                    completionKindOf(symbol.symbolKind)};
}

}  // namespace

void appendSymbolCompletions(const TypedPrefix& typed, const VisibleSymbols& visible, std::vector<Completion>& out) {
  // A name starts with the typed text only if its key starts with the text's key.
  auto table = visible.all(parser::nameKey(typed.text()));
  std::size_t count = 0;
  for (const auto& [key, entries] : table) count += entries.size();
  out.reserve(out.size() + count + kKeywordCompletionOrder.size());
  for (const auto& [key, entries] : table) {
    for (const VisibleEntry& entry : entries) {
      if (typed.matches(entry.symbol->symbolName)) out.push_back(symbolCompletion(*entry.symbol));
    }
  }
}

void appendKeywordCompletions(const TypedPrefix& typed, std::vector<Completion>& out) {
  for (std::string_view word : kKeywordCompletionOrder) {
    if (typed.matches(word)) {
      out.push_back(Completion{std::string(word), std::string(word), "K", "K", "keyword", CompletionKind::KeywordKind});
    }
  }
}

void appendSnippetCompletions(const TypedPrefix& typed, const Database& index, std::vector<Completion>& out) {
  std::vector<std::pair<int64_t, const EntityTable::TableRow*>> rows;
  index.entityTable.forEachRow([&](int64_t id, const EntityTable::TableRow& row) { rows.emplace_back(id, &row); });
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  out.reserve(out.size() + (typed.text().empty() ? rows.size() : 0));
  for (const auto& [id, row] : rows) {
    const syntax::Entity& entity = *row->rowValue.importer.infoValue;
    std::string_view name = entity.entityName.infoValue;
    // The text begins with the name: a prefix within the name decides without building it.
    if (typed.text().size() <= name.size() && !typed.matches(name)) continue;
    std::string text = entitySnippetText(row->rowKey.library, entity);
    if (!typed.matches(text)) continue;
    out.push_back(Completion{std::move(text), std::string(name), "S", "S", "Instantiate entity " + std::string(name),
                             CompletionKind::SnipKind});
  }
}

std::vector<Completion> completionsAt(const IDEData& ide, const Database& index, const RequestLocation& request) {
  std::vector<Completion> entries;
  Resolution resolution = resolveRequestLocation(ide, index, request);
  const auto* resolved = std::get_if<ResolvedRequest>(&resolution);
  auto line = lineOfText(request.contents, request.line);
  if (!resolved || !line) return entries;
  NameParts parts = namePartsBeforeCursor(*line, request.column);
  TypedPrefix typed(std::move(parts.word));
  if (parts.qualifiers.empty()) {
    appendSymbolCompletions(typed, resolved->visibleSymbols, entries);
    appendKeywordCompletions(typed, entries);
    appendSnippetCompletions(typed, index, entries);
    return entries;
  }
  std::vector<std::string> path(parts.qualifiers.rbegin(), parts.qualifiers.rend());
  auto found = resolved->visibleSymbols.find(parser::nameKey(path.front()));
  if (found.empty()) return entries;
  path.erase(path.begin());
  return recordMemberCompletions(index, resolved->visibleSymbols, typed, path, found);
}

}  // namespace corvane::services
