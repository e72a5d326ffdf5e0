#pragma once

#include "parser/kernel/parser.h"
#include "syntax/subprograms.h"

namespace corvane::parser {

// One declaration of a function's parameter list: [name {"," name}] ":" ["in"] subtype
// indication [":=" expression], where each name may carry its own class word ("signal",
// "constant" or "file"; the class belongs to that name only). The name list may be empty; "in"
// is the only mode and leaves no trace. Fails empty only where neither a class word, an
// identifier nor ":" begins. Needs the parser's arena.
Res parseFunctionParameter(Parser& p, syntax::FunctionParam& out);

}  // namespace corvane::parser
