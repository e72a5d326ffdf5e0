#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/closing_name.h"
#include "syntax/concurrent.h"
#include "syntax/opt.h"

namespace corvane::parser {

// What follows "for": parameter "in" discrete range "generate" body "end" "generate" [name] ";".
// The body's statements end at "end"; the name is checked against the label.
Outcome parseForGenerate(Parser& p, const OwnName& label, syntax::ForGenerate& out);

// "for" and the rest of a for-generate statement, committed at the keyword and read as one
// recovering item: a broken statement is recorded and skipped through its closer or up to where a
// concurrent statement can begin (`out` unset). Fails without consuming only without "for".
Outcome parseForGenerateStatement(Parser& p, const OwnName& label, syntax::Opt<syntax::ForGenerate>& out);

}  // namespace corvane::parser
