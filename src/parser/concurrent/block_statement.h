#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/closing_name.h"
#include "syntax/concurrent.h"
#include "syntax/opt.h"

namespace corvane::parser {

// What lies between "block" and "begin" (left unread): a guard condition in parentheses (read and
// dropped), ["is"], block header, declarative part. Sets the header and the located declarations
// of `out`.
Outcome parseBlockHead(Parser& p, syntax::Block& out);

// What follows "block": the head, "begin", the statements up to "end" (located from after "begin"
// to that "end") and the closer "end" "block" [name] ";", the name checked against the label.
Outcome parseBlockRest(Parser& p, const OwnName& label, syntax::Block& out);

// "block" and the rest of a block statement, read as one recovering item: a broken block is
// recorded and skipped through its closer or up to where a concurrent statement can begin (`out`
// unset). There is no guard expression. Fails without consuming only without "block".
Outcome parseBlockStatement(Parser& p, const OwnName& label, syntax::Opt<syntax::Block>& out);

}  // namespace corvane::parser
