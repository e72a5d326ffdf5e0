#pragma once

#include "parser/kernel/parser.h"
#include "syntax/declarations.h"
#include "syntax/opt.h"

namespace corvane::parser {

// A package instantiation ("package" name "is" "new" ...) or a subprogram instantiation
// ("function" or "procedure", designator, "is" "new", the subprogram's name, an optional
// signature and generic map) among the declarations of a declarative part, without the ";".
// A package instantiation read goes to `package`, when given (set only on success); the tree keeps
// nothing of a subprogram instantiation. Each head backtracks up to "new", so that a package,
// function or procedure declaration can be tried on the same text. Needs the parser's arena.
Outcome parseInstantiationDeclaration(Parser& p, syntax::Opt<syntax::PackageInstantiation>* package = nullptr);

// "function" or "procedure", the designator, "is" "new": all or nothing.
Outcome parseSubprogramInstantiationHead(Parser& p);

}  // namespace corvane::parser
