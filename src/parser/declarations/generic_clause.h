#pragma once

#include "parser/kernel/parser.h"
#include "syntax/spanned.h"
#include "syntax/interfaces.h"
#include "syntax/list.h"
#include "syntax/opt.h"

namespace corvane::parser {

// "generic" "(" interface generics separated by ";" ")" ";", each located from its first token
// to the next one; absent (nothing read, "generic" pending) without "generic". Entities,
// packages, components and block headers read their generics here. Needs the parser's arena.
Outcome parseGenericClause(Parser& p, syntax::Opt<syntax::List<syntax::Spanned<syntax::Generic>>>& out);

}  // namespace corvane::parser
