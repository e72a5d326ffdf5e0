#pragma once

#include "parser/kernel/parser.h"
#include "syntax/expressions.h"

namespace corvane::parser {

// What follows the type mark of an allocator: "'" "(" element associations ")" (committed once
// the "'" is read) gives a qualified expression; otherwise an optional constraint gives a subtype.
// Never fails without consuming.
Outcome parseAllocator(Parser& p, const syntax::Name& typeMark, syntax::Allocator& out);

}  // namespace corvane::parser
