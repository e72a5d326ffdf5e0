#pragma once

#include <cstdint>
#include <utility>

#include "syntax/expressions.h"
#include "syntax/names.h"
#include "syntax/printer/doc.h"
#include "syntax/printer/expression_spacing.h"

namespace corvane::syntax::printer {

// An expression with the parentheses its operators need: an operator
// expression is enclosed exactly when its precedence is below `context`.
Doc printExpressionPrec(int64_t context, const Expression& expression);
// At context 0, so never enclosed.
Doc printExpressionTop(const Expression& expression, ExpressionSpacing spacing = ExpressionSpacing::Tight);
Doc printName(const Name& name, ExpressionSpacing spacing = ExpressionSpacing::Tight);

}  // namespace corvane::syntax::printer
