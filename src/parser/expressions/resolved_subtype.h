#pragma once

#include <cstdint>

#include "parser/kernel/parser.h"
#include "syntax/types.h"

namespace corvane::parser {

// A type mark (an identifier with "." and "'" suffixes) and an optional constraint ("range" ...
// or a parenthesised index constraint). Fails without consuming when no identifier begins here
// (a reserved word included); a started constraint that breaks is a consumed failure. Without a
// constraint the constraint's first tokens are left as hints.
Outcome parseSubtypeIndication(Parser& p, syntax::Type& out);

// How the name that begins a subtype indication is told for a resolution function's.
enum class ResolutionName : uint8_t {
  Tried,        // a subtype indication is tried after it; where none reads, it is the type mark
  BeforeAWord,  // a word that is no reserved word follows it (and the element form begins at "(")
};

// A subtype indication that may carry a resolution:
//   "(" name ")" subtype_indication   element resolution
//   name subtype_indication            resolution function (told as `how` says)
//   name [constraint]                  plain
// The two resolution forms give the same node. Needs the parser's arena.
Outcome parseResolvedSubtypeIndication(Parser& p, ResolutionName how, syntax::ResolvedType& out);

}  // namespace corvane::parser
