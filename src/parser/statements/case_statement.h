#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/closing_name.h"
#include "parser/statements/statement_stop.h"
#include "syntax/list.h"
#include "syntax/opt.h"
#include "syntax/sequential.h"

namespace corvane::parser {

// One alternative: "when" choices "=>" statements up to the next "when" or "end". Fails without
// consuming only when "when" is not there.
Outcome parseCaseStatementAlternative(Parser& p, syntax::ProcessCase& out);

// The alternatives up to "end" (left unread), at least one, each read with recovery (without
// one, the error expects "when" where "end" stands): a broken one is recorded,
// the input is skipped to the next "when" or "end", and it is left out. Each kept alternative is
// located from its "when" to the next "when" or "end". Needs the parser's arena.
Outcome parseCaseAlternatives(Parser& p, syntax::List<syntax::Spanned<syntax::ProcessCase>>& out);

// What follows "case" or "case?": selector "is" alternatives, up to the "end" of the closer.
Outcome parseCaseStatementBody(Parser& p, syntax::ProcessCaseStatement& out);

// "case?" or "case", then the body and the closer "end" ("case?" | "case") [name] ";" as one
// recovering item: a broken statement is recorded, the input is skipped to a closer (read) or to
// where `stop` matches (left), and `out` stays unset. Which keywords open and close the
// statement is not kept; the closing name is checked against `label`. Fails without consuming
// only when neither keyword is there.
Outcome parseCaseForm(Parser& p, const StatementStop& stop, const OwnName& label,
                      syntax::Opt<syntax::ProcessCaseStatement>& out);

}  // namespace corvane::parser
