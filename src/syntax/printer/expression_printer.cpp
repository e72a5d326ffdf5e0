/*
 * Wraps an expression with its context precedence, or a name as a bare pointer, into the first
 * work item of PrintMachine, which does the printing; printExpressionPrec leaves the spacing at
 * its Tight default.
 */
#include "syntax/printer/expression_printer.h"

#include "syntax/printer/print_machine.h"
#include "syntax/printer/words.h"

namespace corvane::syntax::printer {

using detail::PrintMachine;

Doc printExpressionPrec(int64_t context, const Expression& expression) {
  return PrintMachine::print(detail::ExpressionAt{&expression, context});
}

Doc printExpressionTop(const Expression& expression, ExpressionSpacing spacing) {
  return PrintMachine::print(detail::ExpressionAt{&expression, 0}, spacing);
}

Doc printName(const Name& name, ExpressionSpacing spacing) { return PrintMachine::print(&name, spacing); }

}  // namespace corvane::syntax::printer
