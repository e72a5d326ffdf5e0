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

// A function or procedure specification where no body may follow (a package's), read so that a
// fault after its first word costs the declaration nothing: the input is skipped to its ";" (outside
// parentheses, left for the caller), as for a definition's header. Fails without consuming only when
// its first word is not there.
Outcome parseFunctionDeclaration(Parser& p, syntax::FunctionDecl& out);
Outcome parseProcedureDeclaration(Parser& p, syntax::ProcedureDecl& out);

}  // namespace corvane::parser
