#pragma once

#include <vector>

#include "parser/kernel/parser.h"
#include "parser/lexical/closing_name.h"
#include "syntax/concurrent.h"
#include "syntax/opt.h"

namespace corvane::parser {

// Zero or more "elsif" condition "generate" branch bodies, appended to `bodies` in source order;
// the conditions must parse but are not kept. Ends without consuming where "elsif" does not stand;
// once "elsif" is read the branch must be complete.
Outcome parseIfGenerateBranch(Parser& p, std::vector<syntax::Spanned<syntax::GenerateBody>>& bodies);

// An optional "else" "generate" branch body; `out` stays null without "else".
Outcome parseElseGenerateBranch(Parser& p, const syntax::Spanned<syntax::GenerateBody>*& out);

// What follows "if" up to the closing "end" (left unread): condition "generate" first branch,
// the elsif branches and the optional else branch. Each branch body is located from after its
// "generate" to the word that ends it.
Outcome parseIfGenerate(Parser& p, syntax::IfGenerate& out);

// "if", then the rest of an if-generate statement and its closer "end" "generate" [name] ";"
// read as one recovering item, as for-generate statements are; the name is checked against the
// label.
Outcome parseIfGenerateStatement(Parser& p, const OwnName& label, syntax::Opt<syntax::IfGenerate>& out);

}  // namespace corvane::parser
