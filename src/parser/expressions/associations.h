#pragma once

#include "parser/kernel/parser.h"
#include "syntax/names.h"

namespace corvane::parser {

// An actual: "open" (out becomes null) or an expression.
Outcome parseActualPart(Parser& p, const syntax::Expression*& out);

// formal "=>" actual, the formal being a storage object. Committed once the formal is read.
Outcome parseNamedActual(Parser& p, syntax::NamedAssociation& out);

// The associations between the parentheses after a name (arguments or indexes) and of a binding
// indication's port map: positional actuals first, then named ones, separated by ",". An element
// is positional when it reads as an actual not followed by "=>" (tried as one backtracking
// attempt), named otherwise; after the first named element only named ones follow. The list is
// never empty: it fails without consuming when no element begins here; a "," commits to a
// further element. A name's suffix keeps a list of one positional actual in itself, so such a list
// is not copied into the tree: `out` then views `only`, which the caller keeps until the suffix is
// made.
Outcome parseNameAssociationList(Parser& p, syntax::PortMap& out, const syntax::Expression*& only);

// The association list of port maps, generic maps and procedure calls: the same list.
Outcome parseAssociationList(Parser& p, syntax::PortMap& out);

// "(" and the white space after it, then `parseAssociationList`; the ")" is left to the caller.
// Opens the port maps of instantiations and block headers and the parameters of procedure calls.
// An empty list before ")" is recorded and read as empty.
Outcome parseParenAssociationList(Parser& p, syntax::PortMap& out);

}  // namespace corvane::parser
