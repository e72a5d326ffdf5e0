/*
 * Finds the subprograms a call may mean, then collects from each the parameters whose key equals
 * the formal's. A call without a prefix takes its candidates from the visible names, one with a
 * prefix from the declarations it selects, and the methods of a protected object are tried only
 * when those are none.
 */
#include "services/denotation/call_formals.h"

#include "parser/lexical/name_key.h"
#include "services/denotation/parameter_symbols.h"
#include "services/denotation/protected_methods.h"
#include "services/denotation/record_members.h"
#include "services/denotation/text_lines.h"

namespace corvane::services {

std::vector<CallFormal> callFormals(const Database& index, const ResolvedRequest& resolved, const CallFormalAt& call) {
  const std::string subprogram = parser::nameKey(call.subprogram);
  std::vector<VisibleEntry> candidates;
  std::optional<ProtectedMethods> methods;  // owns the candidates' symbols of a protected object's call
  if (call.qualifiers.empty()) {
    candidates = resolved.visibleSymbols.find(subprogram);
  } else {
    const std::vector<std::string> qualifiers(call.qualifiers.begin(), call.qualifiers.end());
    candidates = resolved.selectedDeclarations(index, qualifiers, subprogram);
    if (candidates.empty() && (methods = protectedMethodsAt(index, resolved, qualifiers, std::string(call.subprogram)))) {
      for (const auto& [key, method] : methods->methods)
        candidates.push_back(VisibleEntry{methods->location, &method, methods->package});
    }
  }
  const std::string formal = parser::nameKey(call.formal);
  std::vector<CallFormal> found;
  for (const VisibleEntry& candidate : candidates) {
    const Symbol& declared = *candidate.symbol;
    const parser::ParseResult* source =
        declarationSourceParse(index, *resolved.parse, candidate.package, declared.symbolPosition.file);
    // Each overload answers for itself: two visible `grow` that both have an `amount` give two
    // results, each with its own candidate's location and package.
    forEachParameter(declared.symbolKind, [&](std::string_view name, SymbolKind kind) {
      if (parser::nameKey(name) != formal) return;
      FilePosition place = declared.symbolPosition;
      const NamePlace namePlace = source ? namePlaceOfView(*source, name) : NamePlace{};
      // Only a positive line counts as a place found; otherwise the parameter stays on the line of
      // its subprogram.
      if (namePlace.line > 0) place.line = namePlace.line;
      // The result has its own copy of the name, since `methods` and its symbols end with this
      // function.
      found.push_back(
          CallFormal{Symbol{std::string(name), place, std::move(kind), namePlace}, candidate.location, candidate.package});
    });
  }
  return found;
}

}  // namespace corvane::services
