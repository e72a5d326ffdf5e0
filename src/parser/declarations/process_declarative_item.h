#pragma once

#include "parser/kernel/parser.h"
#include "syntax/declarative_items.h"
#include "syntax/info.h"
#include "syntax/list.h"
#include "syntax/opt.h"

namespace corvane::parser {

// One declarative item of a process or a subprogram body, chosen by its first word(s):
// ["shared"] "variable", "constant", "type", "subtype", "alias", "file" (each recovering by
// itself with the process stop set "begin variable constant type subtype alias file"), a function
// or a procedure with the ";" after it (no recovery here), or an attribute specification
// (recovering after "attribute" designator "of"). `out` is unset when a declaration recovered
// from an error. Fails without consuming, with the merged error of all nine, when none begins
// here (an attribute declaration included: its head backtracks after "attribute" and a name).
Res parseProcessDeclarativeItem(Parser& p, syntax::Opt<syntax::ProcessDecl>& out);

// The declarative items of a process, a procedure body or a function body, up to "begin" (left
// unread), each read with recovery (a broken item is recorded and skipped to its ";" or to a
// word of the process stop set). Kept items are located. Needs the parser's arena.
Res parseProcessDeclarativePart(Parser& p, syntax::List<syntax::Info<syntax::ProcessDecl>>& out);

}  // namespace corvane::parser
