#pragma once

#include <vector>

#include "parser/kernel/parser.h"
#include "parser/lexical/closing_name.h"
#include "syntax/design_units.h"
#include "syntax/list.h"
#include "syntax/opt.h"

namespace corvane::parser {

// One statement of an entity's statement part: an assertion, a procedure call and its ";", or a
// process. Only its kind is kept. An assertion or process broken after its keyword is recorded and
// skipped through its own ";" or closer only (nothing else stops the skip) and still counts as
// read. Fails without consuming when no form begins here. A process's closing name is checked
// against `label`.
Outcome parseEntityStatement(Parser& p, const OwnName& label, syntax::EntityStatement& out);

// Zero or more entity statements, each after an optional label (identifier ":", dropped), appended
// to `statements`. Ends where neither a label nor a statement begins; a label without a statement
// after it fails after consuming.
Outcome parseLabelledEntityStatement(Parser& p, std::vector<syntax::EntityStatement>& statements);

// ["begin" entity statements]: absent (nothing read, "begin" pending) without "begin", else the
// statements in source order (possibly none). No recovery of its own. Needs the parser's arena.
Outcome parseEntityStatementPart(Parser& p, syntax::Opt<syntax::List<syntax::EntityStatement>>& out);

}  // namespace corvane::parser
