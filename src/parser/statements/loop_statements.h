#pragma once

#include "parser/kernel/parser.h"
#include "parser/statements/statement_stop.h"
#include "syntax/opt.h"
#include "syntax/sequential.h"

namespace corvane::parser {

// The body shared by the three loops, after their "loop": statements up to "end", then
// "end" "loop" [name] ";". The name is read and compared with nothing.
Outcome parseLoopBody(Parser& p, syntax::StatementList& out);

// The loops as statement forms: the keyword, then the rest of the loop, ";" included, read with
// recovery: a broken loop is recorded (with everything read of it dropped), the input is skipped
// to ";" (read) or to where `stop` matches (left), and `out` stays unset. Each fails without
// consuming only when its keyword is not there.
//   "for" identifier "in" discrete_range "loop" body
Outcome parseForLoopForm(Parser& p, const StatementStop& stop, syntax::Opt<syntax::ForLoop>& out);
//   "while" condition "loop" body
Outcome parseWhileLoopForm(Parser& p, const StatementStop& stop, syntax::Opt<syntax::WhileLoop>& out);
//   "loop" body
Outcome parsePlainLoopForm(Parser& p, const StatementStop& stop, syntax::Opt<syntax::Loop>& out);

}  // namespace corvane::parser
