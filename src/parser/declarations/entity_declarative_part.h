#pragma once

#include "parser/kernel/parser.h"
#include "syntax/declarative_items.h"
#include "syntax/list.h"
#include "syntax/opt.h"

namespace corvane::parser {

// The declarative items of an entity, one after the other until none begins (the word there is
// left unread, its expected items pending). Keeps the items that yielded a declaration, in
// source order. Never fails without consuming; fails after consuming when an item fails so
// (a broken subprogram or use clause, a missing ";" after one, a recovery that reaches the end
// of the input). Needs the parser's arena.
Outcome parseEntityDeclarativePart(Parser& p, syntax::List<syntax::EntityDecl>& out);

}  // namespace corvane::parser
