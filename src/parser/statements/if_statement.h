#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/closing_name.h"
#include "parser/statements/statement_stop.h"
#include "syntax/opt.h"
#include "syntax/sequential.h"

namespace corvane::parser {

// What follows "if", up to the "end" that closes the statement (left unread):
//   condition "then" statements { "elsif" condition "then" statements } [ "else" statements ]
// The first branch is located from its condition, each elsif branch from its "elsif", both up
// to the keyword that ends the branch's statements. Fails without consuming only when no
// condition begins here; a broken branch head fails the whole (errors inside the statements are
// recovered by their lists).
Outcome parseIfStatementBody(Parser& p, syntax::IfStatement& out);

// "else" and its statements up to "end"; absent ("else" pending) when no "else" follows.
// Never fails without consuming.
Outcome parseElseBranch(Parser& p, syntax::Opt<syntax::StatementList>& out);

// "if", then the body and the closer "end" "if" [name] ";" as one recovering item: a broken
// statement is recorded, the input is skipped to a closer (read) or to where `stop` matches
// (left), and `out` stays unset. The closing name is checked against `label`. Fails without
// consuming only when "if" is not there.
Outcome parseIfForm(Parser& p, const StatementStop& stop, const OwnName& label, syntax::Opt<syntax::IfStatement>& out);

}  // namespace corvane::parser
