#pragma once

#include "parser/kernel/parser.h"
#include "parser/statements/statement_stop.h"
#include "syntax/opt.h"
#include "syntax/sequential.h"

namespace corvane::parser {

// Sequential statements, each with an optional label, up to the list's terminator, which is left
// in the input (an immediate terminator gives the empty list without consuming). Each statement
// is read with recovery: a broken one is recorded, the input is skipped to its ";" (read) or to
// where the list's stop parser matches (left), and it is left out, so the list goes on behind
// it. Each kept statement is located from its first token (its label's) to the next token.
// Fails when a skip runs into the end of the input (the error is also recorded), and with the
// message "nesting too deep" when lists nest too deep. Needs the parser's arena.
Outcome parseSequentialStatements(Parser& p, StatementListEnd end, syntax::StatementList& out);

// One statement of a list with its optional label: identifier ":" (a colon not followed by an
// operator character, so "x := 1" has no label), tried as a unit, then the statement. The
// label's span runs to the statement proper; without a label it is empty at the statement's
// start. `out` is unset when the statement's own form recovered from an error. After a label, a
// failure of the statement is a consumed failure.
Outcome parseLabelledSequentialStatement(Parser& p, const StatementStop& stop,
                                     syntax::Opt<syntax::OptionallyLabelled<syntax::SequentialStatement>>& out);

}  // namespace corvane::parser
