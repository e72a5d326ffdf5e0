#pragma once

#include "parser/kernel/parser.h"
#include "syntax/subprograms.h"

namespace corvane::parser {

// "procedure" identifier ["(" parameter declarations separated by ";" ")"]: the header shared by
// procedure declarations and bodies; "()" gives the same empty parameter list as no list. Fails
// empty only where "procedure" does not stand; no recovery. Needs the parser's arena.
Outcome parseProcedureSpecification(Parser& p, syntax::ProcedureDecl& out);

// The rest after "procedure": the identifier and the parameters.
Outcome parseProcedureSpecificationRest(Parser& p, syntax::ProcedureDecl& out);

// The same as the start of a procedure body: the declarative items and statements are the
// caller's to fill in.
Outcome parseProcedureBodySpecification(Parser& p, syntax::ProcedureDef& out);

}  // namespace corvane::parser
