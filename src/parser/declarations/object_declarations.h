#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/keywords.h"
#include "syntax/declarations.h"
#include "syntax/opt.h"

namespace corvane::parser {

// The declarations of subtypes, signals, variables, constants and files, from their keyword to
// their ";". Each fails without consuming when its keyword is not there (nothing recorded), and
// otherwise reads the rest under recovery: a broken declaration is recorded, the input is skipped
// to ";" (read) or to a keyword of `stop` (left), and the value is absent. Fails after consuming
// only when that skip reaches the end of the input.

// "subtype" identifier "is" resolved_subtype_indication ";"
Outcome parseSubtypeDeclaration(Parser& p, KeywordStopSet stop, syntax::Opt<syntax::SubTypeDecl>& out);

// "signal" identifier {"," identifier} ":" resolved_subtype_indication [":=" expression] ";"
Outcome parseSignalDeclaration(Parser& p, KeywordStopSet stop, syntax::Opt<syntax::SignalDecl>& out);

// ["shared"] "variable" identifier {"," identifier} ":" subtype_indication [":=" expression] ";"
// ("shared" is not kept; "shared" without "variable" is a consumed failure, not recovered).
Outcome parseVariableDeclaration(Parser& p, KeywordStopSet stop, syntax::Opt<syntax::VariableDecl>& out);
// The same where only a shared variable may stand (a package, an architecture, a block): "shared"
// is no option there.
Outcome parseSharedVariableDeclaration(Parser& p, KeywordStopSet stop, syntax::Opt<syntax::VariableDecl>& out);

// "constant" identifier {"," identifier} ":" subtype_indication [":=" expression] ";"
// (without ":=" a deferred constant).
Outcome parseConstantDeclaration(Parser& p, KeywordStopSet stop, syntax::Opt<syntax::ConstantDecl>& out);

// "file" identifier ":" subtype_indication [["open" mode] "is" logical_name] ";" (one name only).
Outcome parseFileDeclaration(Parser& p, KeywordStopSet stop, syntax::Opt<syntax::FileDecl>& out);

}  // namespace corvane::parser
