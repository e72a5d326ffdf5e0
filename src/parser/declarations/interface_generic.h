#pragma once

#include "parser/kernel/parser.h"
#include "syntax/interfaces.h"

namespace corvane::parser {

// One item of a generic clause: an interface package (a package instantiation, tried first) or
// an interface constant: ["constant"] names ":" [mode] subtype indication [":=" expression].
// "constant" and the mode leave no trace. Fails empty only where neither form begins.
// Needs the parser's arena.
Res parseInterfaceGeneric(Parser& p, syntax::Generic& out);

}  // namespace corvane::parser
