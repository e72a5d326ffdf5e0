#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/closing_name.h"
#include "parser/recovery/committed_construct.h"
#include "syntax/concurrent.h"
#include "syntax/opt.h"

namespace corvane::parser {

// What follows "process" up to its closer: ["(" sensitivity list ")"] ["is"] declarative items
// "begin" sequential statements, the statements ending at the process's own "end".
Outcome parseProcessStatementBody(Parser& p, syntax::Process& out);

// The body and the closer "end" "process" [name] ";", the name checked against the label.
Outcome parseProcessStatementRest(Parser& p, const OwnName& label, syntax::Process& out);

// "process" and the rest of the statement. The keyword commits: an error after it is recorded,
// the input is skipped through the next complete closer or up to where `stop` matches, and `out`
// stays unset. Concurrent statement lists pass their statement-start set as `stop`; entity
// statements pass a parser that never matches, so only a closer ends the skip there.
Outcome parseProcessStatement(Parser& p, Recognizer stop, const OwnName& label, syntax::Opt<syntax::Process>& out);

}  // namespace corvane::parser
