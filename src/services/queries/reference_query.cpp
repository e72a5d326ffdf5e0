#include "services/queries/reference_query.h"

#include "parser/lexical/name_key.h"
#include "services/queries/request_parses.h"
#include "services/queries/scope_locations.h"
#include "services/queries/text_lines.h"
#include "services/rendering/cursor_words.h"

namespace corvane::services {

std::vector<Loc> referencesAt(const QueryContext& ide, const ScopeTables& scopes, const RequestLocation& request) {
  auto line = request.contents.line(request.line);
  if (!line) return {};
  std::string key = parser::nameKey(identifierAt(*line, request.column));
  if (key.empty()) return {};
  ParseResultPtr parse = ide.parses->parsedFileForRequest(request.file, request.contents);
  return openTextLocations(scopes.referenceTable, key, parse, &ScopeFileRows::references);
}

}  // namespace corvane::services
