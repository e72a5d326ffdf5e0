#pragma once

#include "parser/kernel/parser.h"
#include "syntax/subprograms.h"

namespace corvane::parser {

// One declaration of a function's parameter list: [name {"," name}] ":" [mode] subtype
// indication [":=" expression], where each name may carry its own class word ("signal",
// "constant", "file" or "variable"; the class belongs to that name only, and "variable" leaves
// no trace). The name list may be empty. The mode ("in", or "out", "inout" and "buffer" of the
// impure functions of VHDL-2019) leaves no trace. Fails empty only where neither a class word,
// an identifier nor ":" begins. Needs the parser's arena.
Outcome parseFunctionParameter(Parser& p, syntax::FunctionParam& out);

}  // namespace corvane::parser
