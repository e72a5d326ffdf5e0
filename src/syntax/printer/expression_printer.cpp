#include "syntax/printer/expression_printer.h"

#include "syntax/printer/association_printer.h"
#include "syntax/printer/print_machine.h"
#include "syntax/printer/words.h"

namespace corvane::syntax::printer {

using detail::Item;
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

Doc printChoice(const Choice& choice) { return PrintMachine::print(&choice); }

Doc printElementAssociation(const ElementAssociation& association) {
  return PrintMachine::print(&association);
}

Doc printAssignmentTarget(const AssignmentTarget& target) { return PrintMachine::print(&target); }

Doc printStorageObject(const StorageObject& object) { return PrintMachine::print(&object); }

Doc printNamedAssociation(const NamedAssociation& association) { return PrintMachine::print(&association); }

Doc printPortMap(const PortMap& portMap) { return PrintMachine::print(&portMap); }

Doc printNameModifier(const NameModifier& modifier) { return PrintMachine::print(&modifier); }

}  // namespace corvane::syntax::printer
