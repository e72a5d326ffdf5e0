#pragma once

#include <cstdint>
#include <string_view>

#include "parser/lexical/abstract_literal.h"
#include "syntax/arena.h"
#include "syntax/expressions.h"

namespace corvane::parser {

// Above this exponent an integer literal keeps its mantissa and exponent instead of being
// expanded, so the cost of a literal stays bounded by its length (1E999999999 is not a
// billion digits).
inline constexpr int64_t kMaxExpandedExponent = 4096;

// The number of a decimal literal: an exact integer `Constant` when it has neither a fraction
// nor a negative exponent (1E3 is 1000), a `FloatLit` otherwise (2.0, 1E-3). Large integers
// go to the arena.
syntax::Number mkNumber(const AbstractLiteralParts& parts, syntax::Arena& arena);

// The unit name that followed a number, kept in the arena; nullptr when there is none.
inline const std::string_view* keepUnitName(syntax::Arena& arena, const syntax::Opt<std::string_view>& unitName) {
  return unitName ? arena.make<std::string_view>(*unitName) : nullptr;
}

// The numeric literal of a number and the unit name that followed it, if any.
inline syntax::NumLiteral mkNumLiteral(const AbstractLiteralParts& parts, syntax::Opt<std::string_view> unitName,
                                       syntax::Arena& arena) {
  return syntax::NumLiteral{mkNumber(parts, arena), keepUnitName(arena, unitName)};
}

// The value of a literal as the nearest double; out of range gives infinity or zero.
double literalDouble(const AbstractLiteralParts& parts);

}  // namespace corvane::parser
