#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/keywords.h"
#include "syntax/declarations.h"
#include "syntax/opt.h"

namespace corvane::parser {

// "component" name ["is"] [generic clause] [port clause] "end" "component" [name] ";". The
// closing name is not compared with the declared one. Fails empty only without "component";
// after it a syntax error is recorded and skipped to the closer or to a keyword of `stop` (the
// enclosing item list's set), and `out` stays absent. Fails after consuming only when that skip
// reaches the end of the input. Needs the parser's arena.
Outcome parseComponentDeclaration(Parser& p, KeywordStopSet stop, syntax::Opt<syntax::ComponentDecl>& out);

}  // namespace corvane::parser
