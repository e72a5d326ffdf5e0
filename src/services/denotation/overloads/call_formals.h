#pragma once

// The parameter that a named formal of a subprogram call names (`grow(x, amount => 1)`): that
// parameter of each visible subprogram of the called name that has one, or of each method of that
// name of the protected object the call's prefix names (`store.add(item => 1)`), those of the
// subprograms that the call fits first.

#include <optional>
#include <vector>

#include "services/denotation/tree/name_at_offset.h"
#include "services/denotation/types/protected_methods.h"
#include "services/denotation/scopes/request_resolution.h"

namespace corvane::services {

struct CallFormal {
  Symbol parameter;  // placed on the line of its name where the subprogram's file is at hand
  DeclLocation location;  // where the subprogram lives, as the hover notes it
  UnitKey package;        // the package whose names its declaration reads, if any
};

// The subprograms that the call may name, those it fits first.
struct CalledSubprograms {
  std::vector<VisibleEntry> candidates;
  std::optional<ProtectedMethods> methods;  // owns the candidates' symbols of a protected object's call
};

CalledSubprograms calledSubprograms(const Database& index, const ResolvedRequest& resolved, const CallFormalAt& call);

// The parameter named `formal` (a name key) of the subprogram `candidate`, placed on the line of its
// name where the subprogram's file is at hand; none where it has no such parameter.
std::optional<CallFormal> parameterOf(const Database& index, const ResolvedRequest& resolved,
                                      const VisibleEntry& candidate, const std::string& formal);

std::vector<CallFormal> callFormals(const Database& index, const ResolvedRequest& resolved, const CallFormalAt& call);

}  // namespace corvane::services
