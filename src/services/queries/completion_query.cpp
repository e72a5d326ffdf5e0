#include "services/queries/completion_query.h"

#include <algorithm>

#include "parser/lexical/char_classes.h"
#include "parser/lexical/name_key.h"
#include "services/queries/instantiated_units.h"
#include "services/queries/keyword_candidates.h"
#include "services/queries/located_at_line.h"
#include "services/queries/record_members.h"
#include "services/queries/statement_start.h"
#include "services/queries/text_lines.h"
#include "services/rendering/declaration_docs.h"
#include "services/rendering/cursor_words.h"
#include "syntax/printer/layout.h"
#include "text/utf8.h"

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

// The byte offset in `contents` of the cursor `column` code points into `line`, a view into it.
std::size_t cursorOffset(std::string_view contents, std::string_view line, int64_t column) {
  return static_cast<std::size_t>(line.data() - contents.data()) + text::offsetAfterCodePoints(line, 0, column);
}

// The offset in `contents` of the word typed before the cursor, `column` code points into `line`
// (a view into `contents`), which ends `word`.
std::size_t typedWordOffset(std::string_view contents, std::string_view line, int64_t column, const std::string& word) {
  const std::size_t at = cursorOffset(contents, line, column);
  const std::size_t intoLine = at - static_cast<std::size_t>(line.data() - contents.data());
  return at - std::min(intoLine, word.size());
}

// Whether the word before `at` begins an association of a map: a "(" or "," stands before it,
// blanks and line ends between. A formal, or a positional actual, is typed there.
bool atAssociationStart(std::string_view contents, std::size_t at) {
  while (at > 0 && parser::isWordOrNonAsciiByte(static_cast<unsigned char>(contents[at - 1]))) --at;
  while (at > 0 && std::isspace(static_cast<unsigned char>(contents[at - 1]))) --at;
  return at > 0 && (contents[at - 1] == '(' || contents[at - 1] == ',');
}

// The map under the cursor: from the parse where it holds the statement, else from the text, which
// a map being typed often leaves unparsable (then only the architecture's declarations are searched
// for a component).
std::optional<InstantiationAt> mapAt(const ResolvedRequest& resolved, const RequestLocation& request,
                                     std::size_t offset) {
  auto at = instantiationAtRequest(*resolved.parse, request);
  if (at && (at->part == InstantiationPart::GenericMap || at->part == InstantiationPart::PortMap)) return at;
  if (at) return std::nullopt;
  at = openMapBefore(request.contents, offset);
  if (!at) return std::nullopt;
  if (auto unit = designUnitAtLine(request.line, resolved.parse->designFile)) {
    if (const auto* architecture = std::get_if<syntax::ArchTop>(unit->unit))
      at->regions.push_back(&architecture->architecture.archDecls.infoValue);
  }
  return at;
}

// In a generic or port map, where a formal may be typed: the generics or ports of the unit instantiated.
void appendFormalCompletions(const QueryContext& ide, const Database& index, const RequestLocation& request,
                             const ResolvedRequest& resolved, std::string_view line, const TypedPrefix& typed,
                             std::vector<Completion>& out) {
  const std::size_t offset = cursorOffset(request.contents, line, request.column);
  if (!atAssociationStart(request.contents, offset)) return;
  auto at = mapAt(resolved, request, offset);
  if (!at) return;
  auto unit = instantiatedUnit(ide, index, request, resolved, *at);
  if (!unit) return;
  for (const auto& [key, symbol] :
       at->part == InstantiationPart::GenericMap ? unit->genericSymbols() : unit->portSymbols()) {
    if (typed.matches(symbol.symbolName)) out.push_back(symbolCompletion(symbol));
  }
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

CompletionAnswer completionAnswerAt(const QueryContext& ide, const Database& index,
                                    std::shared_ptr<const EntitySnippets> snippets, const RequestLocation& request) {
  CompletionAnswer answer;
  Resolution resolution = resolveRequestLocation(ide, index, request);
  const auto* resolved = std::get_if<ResolvedRequest>(&resolution);
  auto line = request.contents.line(request.line);
  if (!resolved || !line) return answer;
  NameParts parts = namePartsBeforeCursor(*line, request.column);
  TypedPrefix typed(std::move(parts.word));
  if (parts.qualifiers.empty()) {
    appendFormalCompletions(ide, index, request, *resolved, *line, typed, answer.entries);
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

std::vector<Completion> completionsAt(const QueryContext& ide, const Database& index, const RequestLocation& request) {
  auto snippets = std::make_shared<const EntitySnippets>(entitySnippets(index));
  return completionAnswerAt(ide, index, std::move(snippets), request).toList();
}

}  // namespace corvane::services
