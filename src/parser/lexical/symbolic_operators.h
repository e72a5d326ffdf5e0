#pragma once

#include <optional>

#include "parser/kernel/parser.h"
#include "syntax/operators.h"

namespace corvane::parser {

// Whether "->" stands here among PSL's operators: an implication, whose "-" is no sign.
inline bool atPslImplication(const Parser& p) {
  return p.pslOperands && p.text.compare(p.s.off, 2, "->") == 0;
}

// A sign or, when `condition` allows it, the condition operator: "+", "-" or "??". Skips no
// white space and looks at nothing after the operator but PSL's "->". Fails empty expecting the
// operators it reads, with the next two characters unexpected (one when it reads only signs).
Outcome parseSignOperator(Parser& p, syntax::PrefixOperator& out, bool condition);

// A binary operator written with operator characters ("**", "*", "/=", "/", "+", "-", "&", "=",
// "<=", "<", ">=", ">" and the matching operators "?=", "?/=", "?<", "?<=", "?>", "?>="). Skips no
// white space. Two operator characters that name no operator ("??", "?&", "?*", "?+", "?-") give
// an absent result. A one-character operator that a further character could lengthen hands on
// that character ("*" or "=") as a hint. Never consumes on failure; the errors of "=>", of "?"
// without a second operator character and of "?/" without "=" lie after the characters examined.
Outcome parseSymbolicBinaryOperator(Parser& p, std::optional<syntax::BinaryOperator>& out);

}  // namespace corvane::parser
