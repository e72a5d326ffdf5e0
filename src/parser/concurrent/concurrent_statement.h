#pragma once

#include <string_view>

#include "parser/kernel/parser.h"
#include "syntax/concurrent.h"
#include "syntax/spanned.h"
#include "syntax/opt.h"

namespace corvane::parser {

// A procedure call and the ";" after it; no recovery.
Outcome parseProcedureCallStatement(Parser& p, syntax::ProcedureCall& out);

// One concurrent statement of an architecture body, a block or a generate body. A label
// (identifier and ":", the colon not starting a longer operator) is tried as a unit; after it the
// statement goes to `parseLabelledConcurrentStatement` and is committed. Without one, the forms
// that may stand unlabelled are tried in order: signal assignment, selected signal assignment,
// process, procedure call, assertion; their label span is empty at the statement's start.
// Together they carry the label "Architecture body statement". `out` is unset when the
// statement's own recovery dropped it. Fails without consuming when no form begins here, and
// with the message "nesting too deep" when statements nest too deep.
Outcome parseConcurrentStatement(Parser& p, syntax::Opt<syntax::ArchConcurrentStatement>& out);

// What follows a statement label and its ":", tried in this order: for-, if- and case-generate
// statements, block, signal assignment, component instantiation (or a procedure call written as a
// name and a parenthesised argument list), entity instantiation, selected signal assignment,
// process, assertion. Each commits at its keyword, head or unit name, and a broken statement is
// recorded and skipped (`out` unset). The choice carries the label "Architecture body statement".
// Generate statements, blocks and instantiations keep the label itself; the other forms keep it
// as an optional label.
Outcome parseLabelledConcurrentStatement(Parser& p, const syntax::Spanned<std::string_view>& label,
                                     syntax::Opt<syntax::ArchConcurrentStatement>& out);

}  // namespace corvane::parser
