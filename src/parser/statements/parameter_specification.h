#pragma once

#include <string_view>

#include "parser/kernel/parser.h"
#include "syntax/types.h"

namespace corvane::parser {

// The parameter of a for loop or a for-generate statement: identifier "in" discrete range, read
// after "for"; the caller reads "loop" or "generate" and the body. Fails without consuming only
// when no identifier begins here; after the name, "in" and the range are required.
struct ParameterSpecification {
  std::string_view name;
  syntax::RangeConstraint range;
};
Outcome parseParameterSpecification(Parser& p, ParameterSpecification& out);

}  // namespace corvane::parser
