#pragma once

#include "parser/kernel/parser.h"
#include "syntax/subprograms.h"

namespace corvane::parser {

// ["pure" | "impure"] "function" designator ["(" parameter declarations separated by ";" ")"]
// "return" subtype indication: the header shared by function declarations and bodies. The purity
// leaves no trace; "()" gives the same empty parameter list as no list. Fails empty only where
// none of "pure", "impure" and "function" stands; no recovery. Needs the parser's arena.
Outcome parseFunctionSpecification(Parser& p, syntax::FunctionDecl& out);

// Its first word: "pure" or "impure" (`purity` set), or "function". Fails empty only where none
// of them stands.
Outcome parseFunctionSpecificationStart(Parser& p, bool& purity);

// The rest after that word: "function" when the word was a purity, then the designator, the
// parameters and the return type.
Outcome parseFunctionSpecificationRest(Parser& p, bool purity, syntax::FunctionDecl& out);

}  // namespace corvane::parser
