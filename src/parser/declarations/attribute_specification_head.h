#pragma once

#include <string_view>

#include "parser/kernel/parser.h"

namespace corvane::parser {

// "attribute" designator "of": the head that decides, all or nothing, whether a declarative item
// is an attribute specification. Never fails after consuming: any failure gives the input back,
// the error keeping the place where it arose (for instance at the word where "of" was due).
Res parseAttributeSpecificationHead(Parser& p, std::string_view& designator);

}  // namespace corvane::parser
