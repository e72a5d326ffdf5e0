#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/closing_name.h"
#include "syntax/concurrent.h"
#include "syntax/opt.h"

namespace corvane::parser {

// One alternative: "when" choices "=>" body, whose statements end at "when", "end", "elsif" or
// "else". Fails without consuming only without "when"; the body is located from after "=>".
Outcome parseCaseGenerateAlternative(Parser& p, syntax::WhenGenerate& out);

// One or more alternatives, until the next word is not "when" ("when" then stays pending).
// Needs the parser's arena.
Outcome parseCaseGenerateAlternatives(Parser& p, syntax::List<syntax::WhenGenerate>& out);

// What follows "case": selector "generate" alternatives "end" "generate" [name] ";", the name
// checked against the label.
Outcome parseCaseGenerateRest(Parser& p, const OwnName& label, syntax::CaseGenerate& out);

// "case" and the rest of a case-generate statement, read as one recovering item, as for-generate
// statements are.
Outcome parseCaseGenerateStatement(Parser& p, const OwnName& label, syntax::Opt<syntax::CaseGenerate>& out);

}  // namespace corvane::parser
