#pragma once

#include "parser/kernel/parser.h"
#include "syntax/declarative_items.h"
#include "syntax/opt.h"

namespace corvane::parser {

// One declarative item of a package declaration, an ordered choice of twelve kinds: function,
// procedure, component, constant, type, subtype, alias, attribute declaration, attribute
// specification, signal, file, use clause. The recovering kinds (component to file) record a
// syntax error after their first word (after the head, for the attributes), skip to their ";"
// (component: its closer) or to a package stop keyword, and yield an absent item. Fails empty
// where no kind begins; fails after consuming when a function, procedure or use clause breaks
// after its first word, or a recovering kind's skip reaches the end of the input.
// Needs the parser's arena.
Res parsePackageDeclarativeItem(Parser& p, syntax::Opt<syntax::PackageDecl>& out);

}  // namespace corvane::parser
