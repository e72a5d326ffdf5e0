#include "services/queries/definition_query.h"

#include "parser/lexical/name_key.h"
#include "services/queries/request_resolution.h"
#include "services/queries/scope_locations.h"
#include "services/queries/text_lines.h"
#include "services/rendering/cursor_words.h"

namespace corvane::services {
namespace {

Loc symbolLoc(const Symbol& symbol) {
  return Loc{std::string(symbol.symbolPosition.file), static_cast<int64_t>(symbol.symbolPosition.line)};
}

struct Definitions {
  std::vector<Loc> precise;
  std::optional<Loc> own;  // the unit's own declaration among the precise ones
  std::vector<Loc> imprecise;
};

Definitions findDefinitions(const IDEData& ide, const ScopeData& scopes, const Database& index,
                            const RequestLocation& request) {
  Definitions found;
  ParseResultPtr parse = ide.parses->parsedFileForRequest(request.file, request.contents);
  Resolution resolution = resolveParsedRequest(ide, index, request, parse);
  auto line = lineOfText(request.contents, request.line);
  if (!line) return found;
  std::string key = parser::nameKey(identifierAt(*line, request.column));
  if (key.empty()) return found;
  if (const auto* resolved = std::get_if<ResolvedRequest>(&resolution)) {
    for (const VisibleEntry& entry : resolved->visibleSymbols.find(key)) {
      found.precise.push_back(symbolLoc(*entry.symbol));
      if (std::holds_alternative<ThisUnit>(entry.location)) found.own = found.precise.back();
    }
  }
  found.imprecise = openTextLocations(scopes.declarationTable, key, parse, &ScopeFileRows::declarations);
  return found;
}

}  // namespace

std::vector<Loc> definitionsAt(const IDEData& ide, const ScopeData& scopes, const Database& index,
                               const RequestLocation& request) {
  Definitions found = findDefinitions(ide, scopes, index, request);
  found.precise.insert(found.precise.end(), found.imprecise.begin(), found.imprecise.end());
  dropRepeatedLocations(found.precise);
  return std::move(found.precise);
}

std::optional<Loc> definitionAt(const IDEData& ide, const ScopeData& scopes, const Database& index,
                                const RequestLocation& request) {
  Definitions found = findDefinitions(ide, scopes, index, request);
  if (found.own) return found.own;
  if (!found.precise.empty()) return found.precise.front();
  if (!found.imprecise.empty()) return found.imprecise.front();
  return std::nullopt;
}

}  // namespace corvane::services
