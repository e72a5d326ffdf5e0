#pragma once

#include <string_view>

#include "syntax/printer/doc.h"
#include "syntax/printer/expression_printer.h"
#include "syntax/subprograms.h"
#include "syntax/types.h"

namespace corvane::syntax::printer {

Doc printRangeConstraint(const RangeConstraint& constraint, ExpressionSpacing spacing = ExpressionSpacing::Tight);
Doc printTypeConstraint(const TypeConstraint& constraint, ExpressionSpacing spacing = ExpressionSpacing::Tight);
// How the optional parts of a parameter (class, mode, constraint, default)
// are spaced: each keeping its space, present or not, or one space between
// the parts present.
enum class PartSpacing { KeepEach, Single };

// One function parameter: names with their classes, " : ", type mark,
// constraint and default.
Doc printDeclaration(const FunctionParam& parameter, PartSpacing spacing = PartSpacing::KeepEach);
// One procedure parameter, with its class, mode, type mark, constraint and
// default.
Doc printProcedurePort(const ProcedurePort& port, PartSpacing spacing = PartSpacing::KeepEach);

}  // namespace corvane::syntax::printer
