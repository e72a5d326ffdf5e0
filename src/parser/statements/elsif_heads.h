#pragma once

#include "parser/kernel/parser.h"
#include "syntax/spanned.h"
#include "syntax/sequential.h"

namespace corvane::parser {

// "elsif" and the condition of one elsif branch of a sequential if statement; the condition is
// located from its first token to where the next token (normally "then") begins. Fails without
// consuming when "elsif" is not there, which ends the caller's loop over branches.
Outcome parseElsifBranch(Parser& p, syntax::Spanned<const syntax::Expression*>& out);

// "elsif", the optional alternative label (set in `label`) and the condition of one elsif
// alternative of an if-generate statement. The condition must parse but is not kept. Fails
// without consuming when "elsif" is not there.
Outcome parseElsifGenerateHead(Parser& p, syntax::Opt<std::string_view>& label);

}  // namespace corvane::parser
