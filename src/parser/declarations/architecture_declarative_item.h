#pragma once

#include "parser/kernel/parser.h"
#include "syntax/declarative_items.h"
#include "syntax/opt.h"

namespace corvane::parser {

// One declarative item of an architecture body, a block or a generate body, chosen by its first
// word(s): "signal", "constant", "component", a function or a procedure with the ";" after it,
// "type", "subtype", "alias", "file", an attribute declaration, an attribute specification,
// ["shared"] "variable", a configuration specification ("for" ...) with its ";" or a use clause
// with its ";". The declarations recover by themselves with the architecture stop set
// "begin signal constant component type subtype alias file" (`out` unset after a recovery);
// subprograms, configuration specifications and use clauses do not. Fails without consuming,
// with the merged error of all fourteen, when none begins here.
Res parseArchitectureDeclarativeItem(Parser& p, syntax::Opt<syntax::ArchDecl>& out);

}  // namespace corvane::parser
