#pragma once

// Whether an aggregate may be of a type, by what it writes: an aggregate is of a composite type,
// and one that names an element by a simple name (`(lo => 1, ...)`) is of a record that has it
// or of an array. Overloads whose parameter is another record are told apart by it.

#include <string_view>

#include "services/denotation/types/argument_types.h"
#include "syntax/tree.h"

namespace corvane::services {

// False where `expression` is an aggregate that cannot be of the type `type`: a scalar or an
// access type, or a record lacking an element its choices name. A parenthesised expression, and
// a type whose declaration is not at hand, may be of any.
bool aggregateMayBe(const syntax::Expression* expression, const BaseType& type);

}  // namespace corvane::services
