#pragma once

// Whether the statements of a list stand one after the other in the text, each ending at or
// before the next one begins: then of the statements begun at or before a place, only the last
// may hold it, and a place that one does not hold is held by none. Recovery from a fault may
// leave a list otherwise; such a list is searched statement by statement.

#include "parser/parse_result.h"
#include "syntax/concurrent.h"

namespace corvane::services {

// Read once per list of the parse, and kept with it.
bool statementsStandInTurn(const parser::ParseResult& parse,
                           const syntax::List<syntax::Spanned<syntax::ArchConcurrentStatement>>& statements);

}  // namespace corvane::services
