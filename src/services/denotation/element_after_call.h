#pragma once

// The record element selected after a prefix that indexes or calls (`arr(i).field`,
// `f(x).field`, `ptr(i).field`): the prefix's type is followed step by step, an index to the
// array's element type, a call to the function's return type, a selection to the element's type,
// through subtypes and the types that access types designate.

#include <optional>

#include "services/denotation/name_at_offset.h"
#include "services/denotation/record_members.h"
#include "services/denotation/request_resolution.h"

namespace corvane::services {

std::optional<RecordElement> elementAfterCall(const Database& index, const ResolvedRequest& resolved,
                                              const ElementAfterCall& after);

}  // namespace corvane::services
