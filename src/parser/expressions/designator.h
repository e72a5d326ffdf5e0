#pragma once

#include "parser/kernel/parser.h"
#include "syntax/opt.h"
#include "syntax/subprograms.h"

namespace corvane::parser {

// The name of a function: an identifier, else an operator symbol in double quotes ("+", "and")
// with the white space after it.
Outcome parseDesignator(Parser& p, syntax::FunctionName& out);

// The designator where it may be missing (after "end" of a function body); absent when it fails
// without consuming.
Outcome parseDesignatorOptional(Parser& p, syntax::Opt<syntax::FunctionName>& out);

}  // namespace corvane::parser
