#pragma once

#include "parser/kernel/parser.h"

namespace corvane::parser {

// A context declaration after its keyword "context": identifier "is", a context clause, then
// "end" ["context"] [name] ";". The tree keeps nothing of it. No recovery of its own. Needs the
// parser's arena.
Res parseContextDeclaration(Parser& p);

}  // namespace corvane::parser
