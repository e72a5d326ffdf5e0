#pragma once

#include "parser/kernel/parser.h"
#include "syntax/types.h"

namespace corvane::parser {

// A type mark (an identifier with "." and "'" suffixes) and an optional constraint ("range" ...
// or a parenthesised index constraint). Fails without consuming when no identifier begins here
// (a reserved word included); a started constraint that breaks is a consumed failure. Without a
// constraint the constraint's first tokens are left as hints.
Outcome parseSubtypeIndication(Parser& p, syntax::Type& out);

// A subtype indication that may carry a resolution, after "is" of a subtype declaration and ":" of
// a signal declaration:
//   "(" name ")" subtype_indication   element resolution
//   name subtype_indication            resolution function (the next token begins an identifier)
//   name [constraint]                  plain
// The two resolution forms give the same node.
Outcome parseResolvedSubtypeIndication(Parser& p, syntax::ResolvedType& out);

}  // namespace corvane::parser
