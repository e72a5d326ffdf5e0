#include "services/queries/completion_query.h"

#include <algorithm>

#include "parser/lexical/name_key.h"
#include "services/queries/keyword_candidates.h"
#include "services/queries/record_members.h"
#include "services/queries/statement_start.h"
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

// The offset in `contents` of the word typed before the cursor, `column` code points into `line`
// (a view into `contents`), which ends `word`.
std::size_t typedWordOffset(std::string_view contents, std::string_view line, int64_t column, const std::string& word) {
  std::size_t at = 0;
  for (int64_t seen = 0; at < line.size(); ++at) {
    if ((static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) continue;
    if (seen++ == column) break;
  }
  return static_cast<std::size_t>(line.data() - contents.data()) + at - std::min(at, word.size());
}

}  // namespace

void appendSymbolCompletions(const TypedPrefix& typed, const VisibleSymbols& visible, std::vector<Completion>& out) {
  // Every name the table holds under a key that the typed text's key starts.
  auto table = visible.all(typed.key());
  std::size_t count = 0;
  for (const auto& [key, entries] : table) count += entries.size();
  out.reserve(out.size() + count + kKeywordCompletionOrder.size());
  for (const auto& [key, entries] : table) {
    // A declaration seen twice (its package opened by the unit and by its entity) is offered once.
    const std::size_t first = out.size();
    for (const VisibleEntry& entry : entries) {
      Completion made = symbolCompletion(*entry.symbol);
      if (std::find(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), made) == out.end())
        out.push_back(std::move(made));
    }
  }
}

void appendKeywordCompletions(const TypedPrefix& typed, std::vector<Completion>& out) {
  for (std::string_view word : kKeywordCompletionOrder) {
    if (typed.matchesKey(word)) {  // reserved words are their own keys
      out.push_back(Completion{std::string(word), std::string(word), "K", "K", "keyword", CompletionKind::KeywordKind});
    }
  }
}

void appendSnippetCompletions(const TypedPrefix& typed, const EntitySnippets& snippets,
                              std::vector<const Completion*>& out) {
  std::vector<const Completion*> found = snippets.matching(typed);
  if (out.empty()) {
    out = std::move(found);
    return;
  }
  out.insert(out.end(), found.begin(), found.end());
}

std::vector<Completion> CompletionAnswer::toList() const {
  std::vector<Completion> list;
  list.reserve(size());
  forEach([&](const Completion& entry) { list.push_back(entry); });
  return list;
}

CompletionAnswer completionAnswerAt(const IDEData& ide, const Database& index,
                                    std::shared_ptr<const EntitySnippets> snippets, const RequestLocation& request) {
  CompletionAnswer answer;
  Resolution resolution = resolveRequestLocation(ide, index, request);
  const auto* resolved = std::get_if<ResolvedRequest>(&resolution);
  auto line = lineOfText(request.contents, request.line);
  if (!resolved || !line) return answer;
  NameParts parts = namePartsBeforeCursor(*line, request.column);
  TypedPrefix typed(std::move(parts.word));
  if (parts.qualifiers.empty()) {
    const std::size_t wordAt = typedWordOffset(request.contents, *line, request.column, typed.text());
    appendSymbolCompletions(typed, resolved->visibleSymbols, answer.entries);
    appendKeywordCompletions(typed, answer.entries);
    if (concurrentStatementCanBeginAt(resolved->parse->designFile, request.contents, wordAt)) {
      appendSnippetCompletions(typed, *snippets, answer.snippets);
      answer.snippetList = std::move(snippets);
    }
    return answer;
  }
  std::vector<std::string> path(parts.qualifiers.rbegin(), parts.qualifiers.rend());
  auto found = resolved->visibleSymbols.find(parser::nameKey(path.front()));
  if (found.empty()) return answer;
  path.erase(path.begin());
  answer.entries = recordMemberCompletions(index, resolved->visibleSymbols, typed, path, found);
  return answer;
}

std::vector<Completion> completionsAt(const IDEData& ide, const Database& index, const RequestLocation& request) {
  auto snippets = std::make_shared<const EntitySnippets>(entitySnippets(index));
  return completionAnswerAt(ide, index, std::move(snippets), request).toList();
}

}  // namespace corvane::services
