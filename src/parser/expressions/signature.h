#pragma once

#include "parser/kernel/parser.h"
#include "syntax/subprograms.h"

namespace corvane::parser {

// An optional subprogram signature: "[" type marks separated by "," then optionally "return"
// and one type mark, "]". `out` stays null (nothing read, "[" hinted) without the "[";
// committed after it.
Outcome parseSignature(Parser& p, const syntax::Signature*& out);

}  // namespace corvane::parser
