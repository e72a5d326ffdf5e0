#pragma once

#include "parser/kernel/parser.h"
#include "syntax/declarative_items.h"
#include "syntax/spanned.h"
#include "syntax/list.h"

namespace corvane::parser {

// The declarative items of a process, a procedure body or a function body, up to "begin" (left
// unread), each read with recovery (a broken item is recorded and skipped to its ";" or to a
// word of the process stop set). Kept items are located. Needs the parser's arena.
Outcome parseProcessDeclarativePart(Parser& p, syntax::List<syntax::Spanned<syntax::ProcessDecl>>& out);

}  // namespace corvane::parser
