#pragma once

// The parameter that a named formal of a subprogram call names (`grow(x, amount => 1)`): that
// parameter of each visible subprogram of the called name that has one, those of the subprograms that
// the call fits first.

#include <vector>

#include "services/denotation/name_at_offset.h"
#include "services/denotation/request_resolution.h"

namespace corvane::services {

struct CallFormal {
  Symbol parameter;  // placed on the line of its name where the subprogram's file is at hand
  VisibleEntry subprogram;
};

std::vector<CallFormal> callFormals(const Database& index, const ResolvedRequest& resolved, const CallFormalAt& call);

}  // namespace corvane::services
