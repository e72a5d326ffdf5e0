#pragma once

#include "parser/kernel/parser.h"
#include "syntax/declarative_items.h"
#include "syntax/design_units.h"
#include "syntax/spanned.h"
#include "syntax/list.h"
#include "syntax/opt.h"

namespace corvane::parser {

// The items between "is" and "end" (left unread), each read with recovery: a broken item is
// recorded and skipped to its ";" or to a word of the package stop set. A "component", which is
// in that set but begins no item, is recorded once and skipped. Kept items are located.
// Needs the parser's arena.
Outcome parsePackageBodyDeclarativePart(Parser& p, syntax::List<syntax::Spanned<syntax::PackageBodyDecl>>& out);

// A package body after "package" "body": name "is" items "end" ["package" "body"] [name] ";".
// The closing name is read and compared with nothing. Fails without consuming only when no
// name begins here; no recovery of its own.
Outcome parsePackageBody(Parser& p, syntax::PackageBody& out);

}  // namespace corvane::parser
