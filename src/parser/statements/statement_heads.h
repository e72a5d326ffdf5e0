#pragma once

#include "parser/kernel/parser.h"
#include "syntax/spanned.h"
#include "syntax/sequential.h"

namespace corvane::parser {

// The expressions that head compound statements, read after the opening keyword that the caller
// has read; the caller reads the keyword after them and the body, and builds the node. Each fails
// exactly as the expression fails (without consuming when no expression begins here).

// The condition after "if" (of `ProcessIf`) and the selector after "case" (of
// `ProcessCaseStatement`), located: from its first token to where the next token begins.
Outcome parseIfCondition(Parser& p, syntax::Spanned<const syntax::Expression*>& out);
Outcome parseCaseHead(Parser& p, syntax::Spanned<const syntax::Expression*>& out);

// The condition after "while", the selector after "case" of a case-generate statement and the
// condition after "if" of an if-generate statement; not located.
Outcome parseWhileHead(Parser& p, const syntax::Expression*& out);
Outcome parseCaseGenerateHead(Parser& p, const syntax::Expression*& out);
Outcome parseIfGenerateHead(Parser& p, const syntax::Expression*& out);

// After "return": an optional expression and ";". `out` is nullptr for a plain "return;".
// Fails without consuming when neither an expression nor ";" begins here.
Outcome parseReturnStatement(Parser& p, const syntax::Expression*& out);

// After the head target ":=": the value, or the first value of a conditional assignment
// ("when" condition "else" value ...: the rest is read and dropped), and ";".
Outcome parseVariableAssignment(Parser& p, const syntax::Expression*& out);

}  // namespace corvane::parser
