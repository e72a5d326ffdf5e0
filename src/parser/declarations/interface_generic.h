#pragma once

#include "parser/kernel/parser.h"
#include "syntax/interfaces.h"

namespace corvane::parser {

// One item of a generic clause: an interface package (a package instantiation, tried first), an
// interface type ("type" name), an interface subprogram (a function or procedure specification
// with an optional default "is <>" or "is" name, which leaves no trace) or an interface
// constant: ["constant"] names ":" [mode] subtype indication [":=" expression]. "constant" and
// the mode leave no trace. Fails empty only where no form begins.
// Needs the parser's arena.
Outcome parseInterfaceGeneric(Parser& p, syntax::Generic& out);

}  // namespace corvane::parser
