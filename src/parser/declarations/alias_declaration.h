#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/keywords.h"
#include "syntax/declarations.h"
#include "syntax/opt.h"

namespace corvane::parser {

// "alias" identifier [":" subtype indication] "is" expression [signature] ";". Fails empty only
// without "alias"; after it a syntax error is recorded and skipped to the next ";" or to a
// keyword of `stop` (the enclosing declarative part's set), and `out` stays absent. Fails after
// consuming only when that skip reaches the end of the input. Needs the parser's arena.
Outcome parseAliasDeclaration(Parser& p, KeywordStopSet stop, syntax::Opt<syntax::AliasDecl>& out);

}  // namespace corvane::parser
