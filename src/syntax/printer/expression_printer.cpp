#include "syntax/printer/expression_printer.h"

#include "syntax/printer/print_machine.h"
#include "syntax/printer/words.h"

namespace corvane::syntax::printer {

using detail::PrintMachine;

Doc printExpressionPrec(int64_t context, const Expression& expression) {
  return PrintMachine::print(detail::ExpressionAt{&expression, context});
}

Doc printExpressionTop(const Expression& expression) { return printExpressionPrec(0, expression); }

Doc printName(const Name& name) { return PrintMachine::print(&name); }

}  // namespace corvane::syntax::printer
