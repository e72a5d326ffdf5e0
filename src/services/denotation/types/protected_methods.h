#pragma once

// The methods that a selected name reaches through an object of a protected type
// (`store.add(...)`, `pkg.store.add`): a protected type's declaration is a region whose
// subprograms are visible by selection, through its objects only.

#include <string>
#include <vector>

#include "services/denotation/scopes/request_resolution.h"

namespace corvane::services {

struct ProtectedMethods {
  DeclLocation location;  // where the protected type is declared, as the hover shows it
  UnitKey package;        // the package whose names the type's declaration reads, if any
  SymbolList methods;     // the type's subprograms of the name asked about, in declaration order
};

// The methods named `word` of the protected type of the object that `qualifiers` (nearest to the
// cursor first) name; none when the prefix names no such object or its type has no method of
// that name.
std::optional<ProtectedMethods> protectedMethodsAt(const Database& index, const ResolvedRequest& resolved,
                                                   const std::vector<std::string>& qualifiers,
                                                   const std::string& word);

}  // namespace corvane::services
