#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/closing_name.h"
#include "parser/statements/statement_stop.h"
#include "syntax/opt.h"
#include "syntax/sequential.h"

namespace corvane::parser {

// The body shared by the three loops, after their "loop": statements up to "end", then
// "end" "loop" [name] ";", the name checked against the loop's label.
Outcome parseLoopBody(Parser& p, const OwnName& label, syntax::StatementList& out);

// The loops as statement forms: the keyword, then the rest of the loop, ";" included, read with
// recovery: a broken loop is recorded (with everything read of it dropped), the input is skipped
// to ";" (read) or to where `stop` matches (left), and `out` stays unset. Each fails without
// consuming only when its keyword is not there. `label` is the statement's label, if any.
//   "for" identifier "in" discrete_range "loop" body
Outcome parseForLoopForm(Parser& p, const StatementStop& stop, const OwnName& label, syntax::Opt<syntax::ForLoop>& out);
//   "while" condition "loop" body
Outcome parseWhileLoopForm(Parser& p, const StatementStop& stop, const OwnName& label,
                           syntax::Opt<syntax::WhileLoop>& out);
//   "loop" body
Outcome parsePlainLoopForm(Parser& p, const StatementStop& stop, const OwnName& label, syntax::Opt<syntax::Loop>& out);

}  // namespace corvane::parser
