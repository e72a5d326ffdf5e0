#include "syntax/printer/expression_printer.h"

#include "syntax/printer/print_machine.h"
#include "syntax/printer/words.h"

namespace corvane::syntax::printer {

using detail::PrintMachine;

Doc printExpressionPrec(int64_t context, const Expression& expression) {
  return PrintMachine::print(detail::ExpressionAt{&expression, context});
}

Doc printExpressionTop(const Expression& expression) { return printExpressionPrec(0, expression); }

std::pair<Doc, Doc> printNameParts(const NameRoot& root, List<NameModifier> suffixes) {
  DocBuilder suffixDoc;
  for (const NameModifier& modifier : suffixes) PrintMachine::print(&modifier, suffixDoc);
  return {printNameRoot(root), suffixDoc.finish()};
}

Doc printName(const Name& name) { return PrintMachine::print(&name); }

}  // namespace corvane::syntax::printer
