#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/closing_name.h"
#include "parser/statements/statement_stop.h"
#include "syntax/opt.h"
#include "syntax/sequential.h"

namespace corvane::parser {

// One sequential statement, without its label: the first of these forms that consumes input
// decides it, each tried from the statement's start:
//   signal assignment (target "<="), variable assignment (target ":="), "if", "case?"/"case",
//   "null" ";", "return", "for", "while", "loop", "exit", "next", "report", "assert",
//   procedure call ";", "wait".
// Once a form has read its keyword (or an assignment its target and symbol) it reads the rest
// with recovery: a broken rest is recorded, the input is skipped to the form's closer (read) or
// to where `stop` matches (left), and `out` stays unset. The null statement and the procedure
// call have no recovery of their own: their failures after the first word are consumed
// failures for the list to recover. When no form begins here it fails without consuming with
// the merged error of all of them. The closing names of loops, if and case statements are checked
// against `label`, the statement's.
Outcome parseSequentialStatement(Parser& p, const StatementStop& stop, const OwnName& label,
                                 syntax::Opt<syntax::SequentialStatement>& out);

}  // namespace corvane::parser
