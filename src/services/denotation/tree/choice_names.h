#pragma once

// The simple name that a choice of an aggregate writes (`lo` of `(lo => 1, ...)`): what names a
// record's element where the tree has only an expression.

#include <string_view>

#include "syntax/tree.h"

namespace corvane::services {

// The choice's simple name, if it is one (not `others`, a range or any other expression).
std::string_view choiceSimpleName(const syntax::Choice& choice);

}  // namespace corvane::services
