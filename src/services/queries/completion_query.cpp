#include "services/queries/completion_query.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_set>

#include "parser/lexical/name_key.h"
#include "services/cache/parse_cache.h"
#include "services/queries/alias_completion_kind.h"
#include "services/queries/completion_order.h"
#include "services/queries/declaration_completions.h"
#include "services/denotation/denotation.h"
#include "services/denotation/types/element_after_call.h"
#include "services/denotation/site/instantiation_at_cursor.h"
#include "services/queries/indexed_prefix.h"
#include "services/queries/keyword_candidates.h"
#include "services/queries/label_place.h"
#include "services/queries/library_completions.h"
#include "services/denotation/types/record_members.h"
#include "services/queries/statement_start.h"
#include "services/queries/unit_parse_memo.h"
#include "services/queries/unit_text.h"

namespace corvane::services {
namespace {

// The map under the cursor: from the parse where it holds the statement, else from the text, which
// a map being typed often leaves unparsable (then only the architecture's declarations are searched
// for a component).
std::optional<InstantiationAt> mapAt(const ResolvedRequest& resolved, const CursorSite& site) {
  std::optional<InstantiationAt> at = site.instantiation;
  if (at && (at->part == InstantiationPart::GenericMap || at->part == InstantiationPart::PortMap)) return at;
  if (at) return std::nullopt;
  at = openMapBefore(site.request->contents, site.textOffset);
  if (!at) return std::nullopt;
  if (const auto* architecture = resolved.unit ? std::get_if<syntax::ArchTop>(resolved.unit) : nullptr)
    at->regions.push_back(&architecture->architecture.archDecls.value);
  return at;
}

// In a generic or port map, where a formal may be typed: the generics or ports of the unit instantiated.
void appendFormalCompletions(const QueryContext& ide, const Database& index, const CursorSite& site,
                             const ResolvedRequest& resolved, const TypedPrefix& typed, std::vector<Completion>& out) {
  if (!atAssociationStart(site.request->contents, site.textOffset)) return;
  auto at = mapAt(resolved, site);
  if (!at) return;
  auto unit = instantiatedUnit(ide, index, *site.request, resolved, *at);
  if (!unit) return;
  for (const auto& [key, symbol] :
       at->part == InstantiationPart::GenericMap ? unit->genericSymbols() : unit->portSymbols()) {
    if (typed.matches(symbol.symbolName)) out.push_back(declarationCompletion(symbol));
  }
}

// After a dotted name whose first name is empty, its run beginning at a dot (`path`, outermost
// first): where an indexed or called prefix stands before that dot (`arr(0).`, `f(x).hdr.`), the
// elements of the record type it leads to; none where it leads to no record.
std::optional<std::vector<Completion>> elementsAfterIndexedPrefix(const Database& index, const ResolvedRequest& at,
                                                                  const CursorSite& site,
                                                                  const std::vector<std::string>& path,
                                                                  const TypedPrefix& typed) {
  std::size_t run = typed.text().size();
  for (const std::string& piece : path) run += piece.size() + 1;
  if (run > site.lineOffset) return std::nullopt;
  auto prefix = indexedPrefixBefore(site.line.substr(0, site.lineOffset - run));
  if (!prefix) return std::nullopt;
  for (auto piece = path.begin() + 1; piece != path.end(); ++piece) prefix->steps.push_back(PrefixStep{false, *piece});
  std::vector<Completion> entries;
  appendElementCompletions(typed, elementsAfterSteps(index, at, prefix->root, prefix->steps), entries);
  return entries;
}

// After a dotted name (`path`, outermost first): the elements of the record type that the path
// leads to from a visible object; where the first name is no visible object but a library's, the
// library's units or, after a package's name too, the package's declarations.
// `textParse` is the parse the site was read from.
std::vector<Completion> selectedNameCompletions(const QueryContext& ide, const Database& index, const CursorSite& site,
                                                const ResolvedRequest* resolved, const parser::ParseResult* textParse,
                                                const std::vector<std::string>& path, const TypedPrefix& typed) {
  const RequestLocation& request = *site.request;
  auto members = [&](const ResolvedRequest& at) -> std::optional<std::vector<Completion>> {
    if (path.front().empty()) return elementsAfterIndexedPrefix(index, at, site, path, typed);
    auto found = at.visibleSymbols.find(parser::nameKey(path.front()));
    if (found.empty()) return std::nullopt;
    const std::vector<std::string> elements(path.begin() + 1, path.end());
    return recordMemberCompletions(index, at.visibleSymbols, typed, elements, found);
  };
  if (resolved) {
    if (auto entries = members(*resolved)) return std::move(*entries);
  }
  if (path.size() <= 2) {
    if (auto library = libraryNamed(ide, request.file, path.front())) {
      return path.size() == 1 ? libraryUnitCompletions(index, *library, typed)
                              : packageDeclarationCompletions(index, *library, path[1], typed);
    }
  }
  if (resolved || !typed.text().empty()) return {};
  // Right after the dot the parser reads the next word of the text, often the label of the next
  // statement, into the name and may lose the unit: a word put at the cursor keeps it out. The
  // unit around the cursor is parsed so, and the whole text only where that finds no such name;
  // through the cache of parses, so that the next request at the dot finds that parse again
  // rather than parsing a unit of megabytes once more. The unit's parse is noted with the parse of
  // the request's text too, where that is of this very text: the next request at the dot finds it
  // there, without cutting out and hashing the unit again.
  auto resolvedIn = [&](RequestText text, std::int64_t firstLine,
                        const ParseResultPtr& parse) -> std::optional<std::vector<Completion>> {
    RequestLocation again = request;
    again.offset.reset();  // of the text asked about, not of this one
    again.contents = std::move(text);
    again.line -= firstLine;
    Resolution resolution = resolveParsedRequest(ide, index, again, parse);
    const auto* resolvedAgain = resolvedOf(resolution);
    return resolvedAgain ? members(*resolvedAgain) : std::nullopt;
  };
  // The parse's own text and lines, which a parse found again has made already.
  auto ownText = [](const ParseResultPtr& parse) {
    return RequestText(parse->text, std::shared_ptr<const text::LineIndex>(parse, &parse->lines()));
  };
  auto retried = [&](std::string withWord, std::int64_t firstLine,
                     const std::function<void(const ParseResultPtr&)>& kept) -> std::optional<std::vector<Completion>> {
    ParseResultPtr parse = parseCached(ide.parses->parseCache(), request.file, withWord);
    // Not of a text whose bytes the parser mended.
    if (!parse->text || *parse->text != withWord) return resolvedIn(std::move(withWord), firstLine, parse);
    kept(parse);
    return resolvedIn(ownText(parse), firstLine, parse);
  };
  const std::size_t cursor = site.textOffset;
  const std::string& asked = request.contents.str();
  const parser::ParseResult* cutFrom =
      textParse && textParse->text && (textParse->text.get() == &asked || *textParse->text == asked) ? textParse
                                                                                                   : nullptr;
  std::optional<std::vector<Completion>> inUnit;
  if (std::optional<UnitParseAt> noted = cutFrom ? notedUnitParse(*cutFrom, cursor) : std::nullopt) {
    inUnit = resolvedIn(ownText(noted->parse), noted->firstLine, noted->parse);
  } else {
    UnitText unit = unitTextAround(request.contents, request.line, cursor, "x");
    const std::int64_t firstLine = unit.firstLine;
    inUnit = retried(std::move(unit.text), firstLine, [&](const ParseResultPtr& parse) {
      if (cutFrom) noteUnitParse(*cutFrom, cursor, UnitParseAt{parse, firstLine});
    });
  }
  if (inUnit) return std::move(*inUnit);
  std::string withX = request.contents;
  withX.insert(cursor, "x");
  return retried(std::move(withX), 0, [](const ParseResultPtr&) {}).value_or(std::vector<Completion>{});
}

}  // namespace

namespace {

// std.standard's names of characters (`nul`, `ack`, `bel`): literals of type character.
bool isCharacterName(const VisibleEntry& entry) {
  const auto* literal = std::get_if<EnumConstant>(&entry.symbol->symbolKind);
  const auto* package = std::get_if<PackageLoc>(&entry.location);
  return literal && package && parser::nameKey(literal->typeName) == "character" &&
         parser::nameKey(package->package) == "standard";
}

bool offeredAt(const VisibleEntry& entry, const SymbolChoice& choice) {
  if (!offeredWhereNamesAre(*entry.symbol)) return false;
  if (!choice.labels && std::holds_alternative<Label>(entry.symbol->symbolKind)) return false;
  return choice.characterNames || !isCharacterName(entry);
}

}  // namespace

void appendSymbolCompletions(const TypedPrefix& typed, const VisibleSymbols& visible, std::vector<Completion>& out,
                             const SymbolChoice& choice) {
  // Every name the table holds under a key that the typed text's key starts.
  auto table = visible.all(typed.key());
  std::size_t count = 0;
  for (const auto& [key, entries] : table) count += entries.size();
  // The formals of a map, when `out` holds them, come first: an actual of the same name and
  // declaration (a port passed on to the port it is named after) is not offered again.
  const std::size_t formals = out.size();
  std::unordered_set<std::string> formalNames;
  for (const Completion& formal : out) formalNames.insert(formal.insertionText);
  auto isFormal = [&](const Completion& made) {
    return formalNames.contains(made.insertionText) &&
           std::find(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(formals), made) !=
               out.begin() + static_cast<std::ptrdiff_t>(formals);
  };
  out.reserve(out.size() + count + kKeywordCompletionOrder.size());
  for (const auto& [key, entries] : table) {
    // A declaration seen twice (its package opened by the unit and by its entity) is offered once.
    const std::size_t first = out.size();
    for (const VisibleEntry& entry : entries) {
      if (!offeredAt(entry, choice)) continue;
      Completion made = declarationCompletion(*entry.symbol);
      if (const auto* alias = std::get_if<AliasS>(&entry.symbol->symbolKind); alias && !alias->alias->aliasSignature)
        made.kindEnum = aliasCompletionKind(*alias->alias, visible);
      if (isFormal(made)) continue;
      const std::size_t before = out.size();
      appendDistinct(std::move(made), first, out);
      if (choice.ownRegion && out.size() > before) {
        choice.ownRegion->resize(before, false);
        choice.ownRegion->push_back(std::holds_alternative<ThisUnit>(entry.location));
      }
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

void appendSnippetCompletions(const TypedPrefix& typed, const EntitySnippets& snippets, std::string_view ownEntity,
                              std::vector<const Completion*>& out) {
  std::vector<const Completion*> found = snippets.matchingByName(typed, ownEntity);
  if (out.empty()) {
    out = std::move(found);
    return;
  }
  out.insert(out.end(), found.begin(), found.end());
}

namespace {

// The entity of the architecture at the cursor, which it does not instantiate.
std::string_view ownEntityOf(const ResolvedRequest& resolved) {
  const auto* architecture = resolved.unit ? std::get_if<syntax::ArchTop>(resolved.unit) : nullptr;
  return architecture ? architecture->architecture.archEntityName.value : std::string_view();
}

}  // namespace

CompletionAnswer completionAnswerAt(const QueryContext& ide, const Database& index,
                                    std::shared_ptr<const EntitySnippets> snippets, const RequestLocation& request) {
  CompletionAnswer answer;
  // The cursor's site, read once, is all that completion knows of the cursor's place.
  const ParseResultPtr textParse = ide.parses->parsedFileForRequest(request.file, request.contents);
  const Denotation at = denotationSiteAt(ide, index, request, textParse);
  if (!at.site) return answer;
  const CursorSite& site = *at.site;
  const auto* resolved = resolvedOf(at.resolution);
  TypedPrefix typed(site.parts.word);
  if (!site.parts.qualifiers.empty()) {
    std::vector<std::string> path(site.parts.qualifiers.rbegin(), site.parts.qualifiers.rend());
    answer.entries = selectedNameCompletions(ide, index, site, resolved, textParse.get(), path, typed);
    namedItemsFirst(answer.entries);
    return answer;
  }
  if (!resolved) return answer;
  appendFormalCompletions(ide, index, site, *resolved, typed, answer.entries);
  const std::size_t wordAt = site.textOffset - typed.text().size();
  const syntax::DesignFile& file = resolved->parse->designFile;
  // After `end block` or `end process` the label is named, however the part opened by the word.
  const bool label = labelNamedAt(request.contents, wordAt);
  const StatementStarts starts = label ? StatementStarts{} : statementStartsAt(file, request.contents, wordAt);
  const bool concurrent = starts.concurrent;
  const bool sequential = !concurrent && starts.sequential;
  const bool declaration = !concurrent && !sequential && starts.declaration;
  std::vector<bool> ownRegion;
  SymbolChoice choice;
  choice.labels = label;
  // A character literal stands only in an expression.
  choice.characterNames = !(concurrent || sequential || declaration || label);
  choice.ownRegion = concurrent ? &ownRegion : nullptr;
  appendSymbolCompletions(typed, resolved->visibleSymbols, answer.entries, choice);
  appendKeywordCompletions(typed, answer.entries);
  if (concurrent) {
    answer.entriesBeforeSnippets = orderForStatementStart(answer.entries, ownRegion, StatementPart::Concurrent);
    appendSnippetCompletions(typed, *snippets, ownEntityOf(*resolved), answer.snippets);
    answer.snippetList = std::move(snippets);
  } else if (sequential) {
    orderForStatementStart(answer.entries, ownRegion, StatementPart::Sequential);
  } else if (declaration) {
    orderForDeclarationStart(answer.entries);
  } else if (label) {
    labelsFirst(answer.entries);
  }
  return answer;
}

}  // namespace corvane::services
