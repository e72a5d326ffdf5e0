#pragma once

#include <string_view>

#include "parser/kernel/parser.h"
#include "parser/lexical/keywords.h"
#include "syntax/declarations.h"
#include "syntax/opt.h"

namespace corvane::parser {

// "attribute" designator "of", as one unit: any failure gives the input back (no error recorded),
// so the caller can read an attribute declaration ("attribute" identifier ":") instead.
Outcome parseAttributeSpecificationHead(Parser& p, std::string_view& designator);

// What follows the head: entity designator {"," entity designator} (a designator "all" among
// them), or "others" (an empty list), ":" entity class [signature] "is" expression ";".
// `out.specAttributeName` is left to the caller.
Outcome parseAttributeSpecification(Parser& p, syntax::AttributeSpec& out);

// The whole specification: the head, then the rest under committed recovery (a broken rest is
// recorded, the input is skipped to ";" or to a keyword of `stop`, and the value is absent).
// Fails without consuming when the head does not match.
Outcome parseAttributeSpecificationItem(Parser& p, KeywordStopSet stop, syntax::Opt<syntax::AttributeSpec>& out);

}  // namespace corvane::parser
