#pragma once

#include "parser/kernel/parser.h"
#include "syntax/design_units.h"

namespace corvane::parser {

// "library" and zero or more located library names separated by ","; the ";" is the caller's.
Outcome parseLibraryClause(Parser& p, syntax::Library& clause);

// "context" selected name {"," selected name}: a context reference, its names of a library and a
// context in `names`; the ";" is the caller's. Fails without consuming where no "context" name "."
// begins. Needs the parser's arena.
Outcome parseContextReference(Parser& p, syntax::List<syntax::Spanned<syntax::ContextName>>& names);

// One library or use clause or context reference, with its ";". Needs the parser's arena.
Outcome parseContextClauseItem(Parser& p, syntax::ContextItem& item);

// A context clause: library and use clauses and context references, each with its
// ";", in any order, until none begins. Never fails empty; a clause that breaks after its keyword fails after consuming (the
// top level does not recover context clauses). Needs the parser's arena.
Outcome parseContextItem(Parser& p, syntax::List<syntax::Spanned<syntax::ContextItem>>& items);

}  // namespace corvane::parser
