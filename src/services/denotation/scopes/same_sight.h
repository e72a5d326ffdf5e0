#pragma once

// Whether two resolutions see the same names: the same packages through the same use clauses, the
// same own declarations and the same regions around them, in one library. Words of one unit that
// stand in the same regions see alike, and what is found from their names alone is the same.

#include "services/denotation/scopes/request_resolution.h"

namespace corvane::services {

bool sameSight(const ResolvedRequest& a, const ResolvedRequest& b);

}  // namespace corvane::services
