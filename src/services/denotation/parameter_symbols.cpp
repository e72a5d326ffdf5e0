/*
 * Turns a subprogram's parameters into the symbol kinds of the objects they declare, a written
 * object class deciding ahead of the mode.
 */
#include "services/denotation/parameter_symbols.h"

namespace corvane::services {

using namespace syntax;

SymbolKind parameterKind(const ProcedurePort& port) {
  // A parameter written without a mode has mode `in`.
  const bool readOnly = !port.mode || *port.mode == Direction::In;
  if (port.objectClass) {
    switch (*port.objectClass) {
      case ProcPortClass::ProcPortSignal:
        return Signal{ResolvedType{nullptr, port.subtype}, port.defaultValue};
      case ProcPortClass::ProcPortVariable:
        return Variable{port.subtype, port.defaultValue};
      case ProcPortClass::ProcPortConstant:
        return Constant{port.subtype, port.defaultValue};
      case ProcPortClass::ProcPortFile:
        return FileS{port.subtype};
    }
  }
  // With no class written the mode decides: `in` gives a constant, any other mode a variable.
  if (readOnly) return Constant{port.subtype, port.defaultValue};
  return Variable{port.subtype, port.defaultValue};
}

// The class is read from the name, the subtype and default from the parameter; whatever is neither
// signal nor file becomes a constant.
SymbolKind parameterKind(const FunctionParam& parameter, const ParameterName& name) {
  if (name.objectClass && *name.objectClass == FormalObject::SignalObj)
    return Signal{ResolvedType{nullptr, parameter.subtype}, parameter.defaultValue};
  if (name.objectClass && *name.objectClass == FormalObject::FileObj) return FileS{parameter.subtype};
  return Constant{parameter.subtype, parameter.defaultValue};
}

}  // namespace corvane::services
