#pragma once

#include "parser/kernel/parser.h"
#include "syntax/spanned.h"
#include "syntax/interfaces.h"
#include "syntax/list.h"
#include "syntax/opt.h"

namespace corvane::parser {

// One interface signal declaration: ["signal"] names ":" [mode] subtype indication ["bus"]
// [":=" expression]. "signal" and "bus" leave no trace; a missing mode stays absent. Fails
// empty only where neither "signal" nor an identifier begins. Needs the parser's arena.
Outcome parseInterfaceSignal(Parser& p, syntax::Port& out);

// "port" "(" interface signal declarations separated by ";" ")" ";", each located from its
// first token to the next one; absent (nothing read, "port" pending) without "port".
Outcome parsePortClause(Parser& p, syntax::Opt<syntax::List<syntax::Spanned<syntax::Port>>>& out);

}  // namespace corvane::parser
