#pragma once

#include <string_view>

#include "parser/kernel/parser.h"
#include "parser/lexical/keywords.h"
#include "syntax/declarations.h"
#include "syntax/opt.h"

namespace corvane::parser {

// "attribute" identifier ":", as one unit: any failure gives the input back (no error recorded),
// so the caller can read an attribute specification ("attribute" identifier "of") instead.
Outcome parseAttributeDeclarationHead(Parser& p, std::string_view& name);

// What follows the head: subtype_indication ";".
Outcome parseAttributeDeclarationBody(Parser& p, syntax::Type& type);

// The whole declaration: the head, then the body under committed recovery (a broken body is
// recorded, the input is skipped to ";" or to a keyword of `stop`, and the value is absent). Fails
// without consuming when the head does not match.
Outcome parseAttributeDeclaration(Parser& p, KeywordStopSet stop, syntax::Opt<syntax::AttributeDecl>& out);

}  // namespace corvane::parser
