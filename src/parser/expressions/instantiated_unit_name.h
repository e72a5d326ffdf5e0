#pragma once

#include <string_view>

#include "parser/kernel/parser.h"
#include "syntax/spanned.h"
#include "syntax/names.h"

namespace corvane::parser {

// The name of an instantiated unit: one identifier, two (a package and its component, kept as
// the component alone) or three separated by "." (library, package, unit).
Outcome parseInstantiatedUnitName(Parser& p, syntax::InstComponent& unit);

// The rest of that name after its first identifier `first`: nothing (with "." pending), or
// "." identifier ["." identifier].
Outcome parseInstantiatedUnitTail(Parser& p, std::string_view first, syntax::InstComponent& unit);

// The instantiated unit of a component instantiation: an optional "component" and the unit's
// name, located from the name's first character to the next token.
Outcome parseInstantiatedUnit(Parser& p, syntax::Spanned<syntax::InstComponent>& unit);

}  // namespace corvane::parser
