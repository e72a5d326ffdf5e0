#pragma once

#include "parser/kernel/parser.h"
#include "syntax/subprograms.h"
#include "syntax/opt.h"

namespace corvane::parser {

// The mode of an interface declaration: "in", "out", "inout", "buffer" or "linkage" (kept as no
// mode), or absent (then the four words are pending). Never fails empty.
Outcome parseMode(Parser& p, syntax::Opt<syntax::Direction>& mode);

// The mode of a subprogram parameter: the same without "linkage", which no parameter has (the
// word then stands where the subtype begins, a reserved word refused there).
Outcome parseParameterMode(Parser& p, syntax::Opt<syntax::Direction>& mode);

// The mode of a constant interface declaration: "in" or absent. Another mode fails without
// consuming, with its word unexpected and "in" expected.
Outcome parseConstantMode(Parser& p, syntax::Opt<syntax::Direction>& mode);

}  // namespace corvane::parser
