/*
 * Builds Docs for constraints and for subprogram parameters. Constraints go straight to
 * PrintMachine, while a parameter is put together in a DocBuilder: its names as one group, then "
 * : ", then the type mark, constraint and default written by a shared helper into the same
 * builder. The builder can only append, so the calls must run in print order.
 */
#include "syntax/printer/declaration_printer.h"

#include <vector>

#include "syntax/printer/expression_printer.h"
#include "syntax/printer/print_machine.h"
#include "syntax/printer/words.h"

namespace corvane::syntax::printer {

using detail::PrintMachine;

namespace {

// type mark " " [constraint] " " [":=" " " default]: the tail shared by
// function and procedure parameters after their names (and mode); single
// spaced, a space only before a part present.
void writeSubtypeAndDefault(DocBuilder& out, const Type& subtype, const Expression* defaultValue,
                            PartSpacing spacing) {
  // KeepEach writes the gap before a part even when the part is absent: a type t with only a
  // default 0 gives "t  := 0", against "t := 0" for Single. With neither part, KeepEach leaves two
  // trailing spaces.
  const bool keep = spacing == PartSpacing::KeepEach;
  PrintMachine::print(&subtype.typeMark, out);
  if (keep || subtype.constraint != nullptr) out.text(" ");
  if (subtype.constraint != nullptr) PrintMachine::print(subtype.constraint, out);
  if (keep || defaultValue != nullptr) out.text(" ");
  if (defaultValue != nullptr) {
    out.text(words::colonEqual);
    out.text(" ");
    PrintMachine::print(detail::ExpressionAt{defaultValue, 0}, out);
  }
}

}  // namespace

Doc printRangeConstraint(const RangeConstraint& constraint, ExpressionSpacing spacing) {
  return PrintMachine::print(&constraint, spacing);
}

Doc printTypeConstraint(const TypeConstraint& constraint, ExpressionSpacing spacing) {
  return PrintMachine::print(&constraint, spacing);
}

Doc printDeclaration(const FunctionParam& parameter, PartSpacing spacing) {
  std::vector<Doc> names;
  names.reserve(parameter.names.size());
  for (const ParameterName& name : parameter.names)
    names.push_back(printObjectClassAndName(name.objectClass, name.name));
  DocBuilder out;
  out.append(groupedList(text(","), names));
  out.text(" : ");
  writeSubtypeAndDefault(out, parameter.subtype, parameter.defaultValue, spacing);
  return out.finish();
}

Doc printProcedurePort(const ProcedurePort& port, PartSpacing spacing) {
  const bool keep = spacing == PartSpacing::KeepEach;
  DocBuilder out;
  if (port.objectClass) {
    out.text(procPortClassWord(*port.objectClass));
    out.text(" ");
  }
  // Added to the space written after the class word: KeepEach gives two spaces after a class and
  // one leading space without a class, where Single gives one and none. The mode below follows the
  // same pattern.
  if (keep) out.text(" ");
  std::vector<Doc> names;
  names.reserve(port.names.size());
  for (std::string_view name : port.names) names.push_back(textToDoc(name));
  out.append(groupedList(text(","), names));
  out.text(" : ");
  if (port.mode) {
    out.text(portModeWord(*port.mode));
    out.text(" ");
  }
  if (keep) out.text(" ");
  writeSubtypeAndDefault(out, port.subtype, port.defaultValue, spacing);
  return out.finish();
}

}  // namespace corvane::syntax::printer
