/*
 * Looks up the subprograms a call may name, ranks them against its arguments, then searches each
 * for the formal, so the ranking's order carries over to the parameters returned. Ranking only
 * reorders: a candidate that fits badly is still searched.
 */
#include "services/denotation/overloads/call_formals.h"

#include "parser/lexical/name_key.h"
#include "services/denotation/overloads/call_overloads.h"
#include "services/denotation/scopes/package_declarations.h"
#include "services/denotation/scopes/parameter_symbols.h"
#include "services/denotation/tree/text_lines.h"

namespace corvane::services {

CalledSubprograms calledSubprograms(const Database& index, const ResolvedRequest& resolved, const CallFormalAt& call) {
  const std::string subprogram = parser::nameKey(call.subprogram);
  CalledSubprograms called;
  if (call.qualifiers.empty()) {
    called.candidates = resolved.visibleSymbols.find(subprogram);
  } else {
    const std::vector<std::string> qualifiers(call.qualifiers.begin(), call.qualifiers.end());
    called.candidates = resolved.selectedDeclarations(index, qualifiers, subprogram);
    // Methods are tried only when the prefix selects no declaration, so a declaration found that
    // way wins over a method of the same name.
    if (called.candidates.empty() &&
        (called.methods = protectedMethodsAt(index, resolved, qualifiers, std::string(call.subprogram)))) {
      // Each entry points at a symbol inside `called.methods`, so the candidates must not be used
      // after it is gone.
      for (const auto& [key, method] : called.methods->methods)
        called.candidates.push_back(VisibleEntry{called.methods->location, &method, called.methods->package});
    }
  }
  orderByFit(index, resolved, call.arguments, call.procedure, called.candidates,
             call.expected ? &*call.expected : nullptr);
  return called;
}

std::optional<CallFormal> parameterOf(const Database& index, const ResolvedRequest& resolved,
                                      const VisibleEntry& candidate, const std::string& formal) {
  const Symbol& declared = *candidate.symbol;
  std::optional<CallFormal> found;
  forEachParameter(declared.symbolKind, [&](std::string_view name, SymbolKind kind) {
    // The visit goes on after a match, so `found` makes the first matching parameter win.
    if (found || parser::nameKey(name) != formal) return;
    const parser::ParseResult* source =
        declarationSourceParse(index, *resolved.parse, candidate.package, declared.symbolPosition.file);
    FilePosition place = declared.symbolPosition;
    const NamePlace namePlace = source ? namePlaceOfView(*source, name) : NamePlace{};
    // Without a source or a line for the name, the place stays that of the subprogram's
    // declaration.
    if (namePlace.line > 0) place.line = namePlace.line;
    found = CallFormal{Symbol{name, place, std::move(kind), namePlace}, candidate.location,
                       candidate.package};
  });
  return found;
}

std::vector<CallFormal> callFormals(const Database& index, const ResolvedRequest& resolved, const CallFormalAt& call) {
  // Kept whole until the loop ends, since its candidates may point into its `methods`. With two
  // visible `grow`, only one of which has `amount`, `amount => 1` yields one entry.
  const CalledSubprograms called = calledSubprograms(index, resolved, call);
  const std::string formal = parser::nameKey(call.formal);
  std::vector<CallFormal> found;
  for (const VisibleEntry& candidate : called.candidates)
    if (auto parameter = parameterOf(index, resolved, candidate, formal)) found.push_back(std::move(*parameter));
  return found;
}

}  // namespace corvane::services
