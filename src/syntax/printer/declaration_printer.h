#pragma once

#include <string_view>

#include "syntax/printer/doc.h"
#include "syntax/subprograms.h"
#include "syntax/types.h"

namespace corvane::syntax::printer {

Doc printRangeConstraint(const RangeConstraint& constraint);
Doc printTypeConstraint(const TypeConstraint& constraint);
Doc printElementConstraint(std::string_view elementName, const TypeConstraint& constraint);
// One function parameter: names with their classes, " : ", type mark,
// constraint and default, each optional part keeping its space.
Doc printDeclaration(const FunctionParam& parameter);
// One procedure parameter, with its class, mode, type mark, constraint and
// default, each optional part keeping its space.
Doc printProcedurePort(const ProcedurePort& port);

}  // namespace corvane::syntax::printer
