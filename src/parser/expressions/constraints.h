#pragma once

#include "parser/kernel/parser.h"
#include "syntax/types.h"

namespace corvane::parser {

// A type mark: an identifier, or a selected name (`work.pkg.index_t`), kept as its text from the
// first identifier to the end of the last.
Outcome parseSelectedTypeMark(Parser& p, std::string_view& out);

// One element of an index constraint: a discrete range, else a type mark with an optional range
// constraint, else "open" (kept as a type mark of that word).
Outcome parseRangeTypeConstraint(Parser& p, syntax::RangeConstraint& out);

// The constraint after a type mark, tried in this order: "range" and a discrete range; a
// parenthesised index constraint (one backtracking attempt up to its ")") followed by an optional
// constraint of the element subtype; a parenthesised record constraint (element name and
// constraint pairs, one backtracking attempt). Fails without consuming when none begins here.
Outcome parseTypeConstraint(Parser& p, const syntax::TypeConstraint*& out);

// `parseTypeConstraint` where the constraint may be missing: `out` stays null.
Outcome parseOptionalTypeConstraint(Parser& p, const syntax::TypeConstraint*& out);

}  // namespace corvane::parser
