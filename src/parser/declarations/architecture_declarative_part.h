#pragma once

#include "parser/kernel/parser.h"
#include "syntax/concurrent.h"

namespace corvane::parser {

// The declarative items of an architecture body or a block up to "begin" (left unread). Each item
// is read with recovery: a broken one is recorded, the input is skipped to its ";" or to a word
// that begins the next item ("begin", "signal", "constant", "component", "type", "subtype",
// "alias", "file"), and it is left out. Kept items are located. Needs the parser's arena.
Outcome parseArchitectureDeclarativePart(Parser& p, syntax::List<syntax::Spanned<syntax::ArchDecl>>& out);

}  // namespace corvane::parser
