#pragma once

#include "parser/kernel/parser.h"
#include "syntax/sequential.h"

namespace corvane::parser {

// What follows "next" or "exit": [loop label] ["when" condition] ";". A reserved word is never a
// label, so "next when c;" has no label. Fails without consuming only when neither a label,
// "when" nor ";" begins here.
Outcome parseNextStatement(Parser& p, syntax::Next& out);
Outcome parseExitStatement(Parser& p, syntax::Exit& out);

}  // namespace corvane::parser
