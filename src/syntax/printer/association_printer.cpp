/*
 * Turns a single choice, association, suffix, storage object or port map into a Doc of its own.
 * Each function passes the node's address to PrintMachine::print, where the expand overload for
 * that type sets the layout, so the node must stay alive until the call returns.
 */
#include "syntax/printer/association_printer.h"

#include "syntax/printer/print_machine.h"

namespace corvane::syntax::printer {

using detail::PrintMachine;

Doc printChoice(const Choice& choice) { return PrintMachine::print(&choice); }

Doc printElementAssociation(const ElementAssociation& association) {
  return PrintMachine::print(&association);
}

Doc printAssignmentTarget(const StorageSuffix& target) { return PrintMachine::print(&target); }

Doc printStorageObject(const StorageObject& object) { return PrintMachine::print(&object); }

Doc printNamedAssociation(const NamedAssociation& association) { return PrintMachine::print(&association); }

Doc printPortMap(const PortMap& portMap) { return PrintMachine::print(&portMap); }

Doc printNameModifier(const NameModifier& modifier) { return PrintMachine::print(&modifier); }

}  // namespace corvane::syntax::printer
