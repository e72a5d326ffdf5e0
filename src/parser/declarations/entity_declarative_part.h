#pragma once

#include "parser/kernel/parser.h"
#include "syntax/declarative_items.h"
#include "syntax/list.h"
#include "syntax/opt.h"

namespace corvane::parser {

// One declarative item of an entity, chosen by its first word(s): "signal", "constant", a
// function or a procedure with the ";" after it, "type", "subtype", "alias", "file", an
// attribute declaration ("attribute" name ":"), an attribute specification ("attribute"
// designator "of") or a use clause with its ";". The declarations recover by themselves with the
// entity stop set "end signal constant function type subtype alias file" (`out` unset after a
// recovery); subprograms and use clauses do not. Fails without consuming, with the merged error
// of all eleven, when none begins here.
Res parseEntityDeclarativeItem(Parser& p, syntax::Opt<syntax::EntityDecl>& out);

// The declarative items of an entity, one after the other until none begins (the word there is
// left unread, its expected items pending). Keeps the items that yielded a declaration, in
// source order. Never fails without consuming; fails after consuming when an item fails so
// (a broken subprogram or use clause, a missing ";" after one, a recovery that reaches the end
// of the input). Needs the parser's arena.
Res parseEntityDeclarativePart(Parser& p, syntax::List<syntax::EntityDecl>& out);

}  // namespace corvane::parser
