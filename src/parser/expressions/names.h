#pragma once

#include "parser/kernel/parser.h"
#include "syntax/names.h"

namespace corvane::parser {

// The root of a name: an identifier, one or more double-quoted segments (joined, without the
// quotes; white space and comments may stand between them), a character literal or an external
// name (kept as an identifier of its whole text), with the white space after it. Labelled "Name
// root". Needs the parser's arena to join segments.
Outcome parseNameRoot(Parser& p, syntax::NameRoot& root);

// A type mark: an identifier followed by "." selections and "'" attributes (the attribute word
// is any word, "range" and "subtype" included). Needs the parser's arena.
Outcome parseSimpleName(Parser& p, syntax::Name& name);

// "(" and a name read as `parseSimpleName` (a resolution function); the ")" is the caller's. For
// the elements of an array of arrays the name stands in nested parentheses ("((res))"), all
// read but the last ")"; the name is the innermost one.
Outcome parseTypeMark(Parser& p, syntax::Name& name);

}  // namespace corvane::parser
