#pragma once

// The record element selected after a prefix that indexes or calls (`arr(i).field`,
// `f(x).field`, `ptr(i).field`): the prefix's type is followed step by step, an index to the
// array's element type, a call to the function's return type, a selection to the element's type,
// through subtypes and the types that access types designate.

#include <optional>
#include <string_view>
#include <vector>

#include "services/denotation/tree/name_at_offset.h"
#include "services/denotation/types/record_members.h"
#include "services/denotation/scopes/request_resolution.h"

namespace corvane::services {

std::optional<RecordElement> elementAfterCall(const Database& index, const ResolvedRequest& resolved,
                                              const ElementAfterCall& after);

// Every element of the record type that `root` and `steps` lead to, in declaration order; none
// where they lead to no record.
std::vector<RecordElement> elementsAfterSteps(const Database& index, const ResolvedRequest& resolved,
                                              std::string_view root, const std::vector<PrefixStep>& steps);

}  // namespace corvane::services
