#pragma once

// The parameter that a named formal of a subprogram call names (`grow(x, amount => 1)`): that
// parameter of each visible subprogram of the called name that has one, or of each method of that
// name of the protected object the call's prefix names (`store.add(item => 1)`).

#include <vector>

#include "services/denotation/name_at_offset.h"
#include "services/denotation/request_resolution.h"

namespace corvane::services {

struct CallFormal {
  Symbol parameter;  // placed on the line of its name where the subprogram's file is at hand
  DeclLocation location;  // where the subprogram lives, as the hover notes it
  UnitKey package;        // the package whose names its declaration reads, if any
};

std::vector<CallFormal> callFormals(const Database& index, const ResolvedRequest& resolved, const CallFormalAt& call);

}  // namespace corvane::services
