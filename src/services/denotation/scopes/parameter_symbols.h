#pragma once

// The parameters of a subprogram as symbols: each is an object of its class, one written without a
// class a constant when it is read only, else a variable.

#include <string_view>

#include "services/symbols/symbol.h"
#include "syntax/tree.h"

namespace corvane::services {

SymbolKind parameterKind(const syntax::ProcedurePort& port);
SymbolKind parameterKind(const syntax::FunctionParam& parameter, const syntax::ParameterName& name);

// Calls `visit(name, kind)` for each parameter name of the function or procedure `subprogram`
// (nothing for other symbols).
template <class Visit>
void forEachParameter(const SymbolKind& subprogram, Visit&& visit) {
  if (const auto* function = std::get_if<Function>(&subprogram)) {
    for (const syntax::FunctionParam& parameter : function->parameters)
      for (const syntax::ParameterName& name : parameter.names) visit(name.name, parameterKind(parameter, name));
  } else if (const auto* procedure = std::get_if<Procedure>(&subprogram)) {
    for (const syntax::ProcedurePort& port : procedure->parameters)
      for (std::string_view name : port.names) visit(name, parameterKind(port));
  }
}

}  // namespace corvane::services
