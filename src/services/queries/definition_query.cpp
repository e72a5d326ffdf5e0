/*
 * Answers where the name at a cursor is declared, in the forms an editor asks for: the full list,
 * a single place, or the choices at a call. The public functions share findDefinitions, which
 * sorts one denotation into precise places, other declarations of the name and a best place. They
 * differ in how they combine these.
 */
#include "services/queries/definition_query.h"

#include <algorithm>

#include "services/denotation/denotation.h"
#include "services/denotation/scopes/scope_locations.h"

namespace corvane::services {
namespace {

struct Definitions {
  std::vector<Loc> precise;
  std::optional<Loc> best;  // the one an editor jumps to
  bool overloads = false;   // the precise ones are the candidates of an overloaded name, the fitting first
  std::vector<Loc> imprecise;
};

// The places of what the name at the cursor denotes, then the project's other declarations of it.
Definitions findDefinitions(const QueryContext& ide, const ScopeTables& scopes, const Database& index,
                            const RequestLocation& request, const ParseResultPtr& parse) {
  Denotation denoted = denotationAt(ide, index, request, parse, &scopes, Description::Skipped);
  Definitions found;
  // A keyword has no declaration, so the lists and the best place stay empty.
  if (denoted.kind == DenotationKind::Keyword) return found;
  found.overloads = denoted.overloads == OverloadUse::Call;
  // Moved out before the test below, which reads it from found.
  found.imprecise = std::move(denoted.elsewhere);
  // A unit's name that the scope tables hold is answered from them.
  if (!denoted.unitName || found.imprecise.empty()) {
    // Skipped for a unit's name found elsewhere; precise then stays empty and the best place is
    // the first of imprecise.
    for (const Denoted& each : denoted.declarations) found.precise.push_back(each.loc);
    if (const Denoted* best = denoted.best()) found.best = best->loc;
  }
  // Without a precise best place, an imprecise one is still better than no jump.
  if (!found.best && !found.imprecise.empty()) found.best = found.imprecise.front();
  return found;
}

}  // namespace

std::vector<Loc> definitionsAt(const QueryContext& ide, const ScopeTables& scopes, const Database& index,
                               const RequestLocation& request) {
  Definitions found =
      findDefinitions(ide, scopes, index, request, ide.parses->parsedFileForRequest(request.file, request.contents));
  // Precise places lead. Repeats are dropped after the join because a place can be in both lists.
  found.precise.insert(found.precise.end(), found.imprecise.begin(), found.imprecise.end());
  dropRepeatedLocations(found.precise);
  return std::move(found.precise);
}

std::optional<Loc> definitionAt(const QueryContext& ide, const ScopeTables& scopes, const Database& index,
                                const RequestLocation& request) {
  return definitionInParse(ide, scopes, index, request,
                           ide.parses->parsedFileForRequest(request.file, request.contents));
}

std::optional<Loc> definitionInParse(const QueryContext& ide, const ScopeTables& scopes, const Database& index,
                                     const RequestLocation& request, const ParseResultPtr& parse) {
  return findDefinitions(ide, scopes, index, request, parse).best;
}

std::vector<Loc> definitionChoicesAt(const QueryContext& ide, const ScopeTables& scopes, const Database& index,
                                     const RequestLocation& request) {
  Definitions found =
      findDefinitions(ide, scopes, index, request, ide.parses->parsedFileForRequest(request.file, request.contents));
  // A single candidate leaves nothing to choose, so it is answered like other names, by the best
  // place.
  if (found.overloads && found.precise.size() > 1) {
    dropRepeatedLocations(found.precise);
    return std::move(found.precise);
  }
  std::vector<Loc> one;
  // The result is empty when nothing was found.
  if (found.best) one.push_back(std::move(*found.best));
  return one;
}

}  // namespace corvane::services
