#pragma once

#include "parser/kernel/parser.h"
#include "syntax/design_units.h"
#include "syntax/opt.h"

namespace corvane::parser {

// One design unit, chosen by its leading keywords in this order: entity declaration, architecture
// body, package body ("package" "body" as a unit), package instantiation, package declaration,
// configuration declaration (the last two read their own ";"), context declaration. Entities,
// architectures, package bodies, packages and contexts commit at their keywords and recover: a broken one is recorded and the
// input skipped through its closer or up to the end of the input or the next "entity",
// "architecture", "library", "use" or "package" (`out` unset). Package instantiations and
// configurations do not recover. Fails without consuming when no unit begins here.
Outcome parseDesignUnit(Parser& p, syntax::Opt<syntax::DesignUnit>& out);

}  // namespace corvane::parser
