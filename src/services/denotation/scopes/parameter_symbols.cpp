/*
 * Gives each parameter of a procedure or function its symbol kind: a class the code tests for
 * decides first, then the mode for a procedure, while a function falls back on a constant. The
 * kinds hold pointers to subtypes in the syntax tree, which must therefore outlive them.
 */
#include "services/denotation/scopes/parameter_symbols.h"

namespace corvane::services {

using namespace syntax;

SymbolKind parameterKind(const ProcedurePort& port) {
  // A missing mode counts as in here, though the symbol's role keeps it empty.
  const bool readOnly = !port.mode || *port.mode == Direction::In;
  const InterfaceOf parameter{InterfaceRole::Parameter, port.mode};
  if (port.objectClass) {
    switch (*port.objectClass) {
      case ProcPortClass::ProcPortSignal:
        return Signal{SignalSubtype(port.subtype), port.defaultValue, parameter};
      case ProcPortClass::ProcPortVariable:
        return Variable{&port.subtype, port.defaultValue, parameter};
      case ProcPortClass::ProcPortConstant:
        return Constant{&port.subtype, port.defaultValue, parameter};
      case ProcPortClass::ProcPortFile:
        return FileS{&port.subtype, parameter};
    }
  }
  // Without a class, `x : integer` becomes a constant and `x : out integer` a variable.
  if (readOnly) return Constant{&port.subtype, port.defaultValue, parameter};
  return Variable{&port.subtype, port.defaultValue, parameter};
}

SymbolKind parameterKind(const FunctionParam& parameter, const ParameterName& name) {
  // A function's parameters are all of mode in; the tree keeps no mode word for them.
  const InterfaceOf role{InterfaceRole::Parameter, Direction::In};
  if (name.objectClass && *name.objectClass == FormalObject::SignalObj)
    return Signal{SignalSubtype(parameter.subtype), parameter.defaultValue, role};
  if (name.objectClass && *name.objectClass == FormalObject::FileObj) return FileS{&parameter.subtype, role};
  return Constant{&parameter.subtype, parameter.defaultValue, role};
}

}  // namespace corvane::services
