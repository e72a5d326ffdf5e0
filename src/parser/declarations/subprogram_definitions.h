#pragma once

#include "parser/kernel/parser.h"
#include "syntax/declarative_items.h"
#include "syntax/spanned.h"
#include "syntax/list.h"
#include "syntax/subprograms.h"

namespace corvane::parser {

// "is" and the declarative items of a function body up to "begin" (left unread). Fails without
// consuming only when "is" is not there.
Outcome parseFunctionBody(Parser& p, syntax::List<syntax::Spanned<syntax::ProcessDecl>>& declarations);

// A function specification and, when "is" follows, its body:
//   "is" declarative items "begin" statements "end" ["function"] [designator]
// Without "is" the function has no body ("is" stays pending for the caller's ";"). The closing
// designator is read and compared with nothing; the ";" after the definition is the caller's.
// Fails without consuming only when the function header does; no recovery of its own.
Outcome parseFunctionDefinition(Parser& p, syntax::FunctionDef& out);

// A procedure specification and, when "is" follows, its body:
//   "is" declarative items "begin" statements "end" ["procedure"] [name]
// Without "is" the procedure is a declaration alone, kept with empty declarations and
// statements. The closing name is read and compared with nothing; the ";" after the definition
// is the caller's. Fails without consuming only when "procedure" is not there; no recovery of
// its own.
Outcome parseProcedureDefinition(Parser& p, syntax::ProcedureDef& out);

}  // namespace corvane::parser
