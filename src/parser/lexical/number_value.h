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

// What the literal's value leaves out, kept in the arena: the unit name that followed the number,
// and `written`, the number as written, unless empty; nullptr when there is neither.
inline const syntax::LiteralSpelling* keepSpelling(syntax::Arena& arena, const syntax::Opt<std::string_view>& unitName,
                                                   std::string_view written) {
  return unitName || !written.empty() ? arena.make<syntax::LiteralSpelling>(unitName.valueOr({}), written) : nullptr;
}

// Whether a decimal literal's value prints as it is written (`written`, its sign included): an
// integer in plain digits, without "+", "_", an exponent or a leading zero.
bool printsAsWritten(std::string_view written, const syntax::Number& number);

// The numeric literal of a number written as `written`, and the unit name that followed it, if any.
inline syntax::NumLiteral mkNumLiteral(const AbstractLiteralParts& parts, std::string_view written,
                                       syntax::Opt<std::string_view> unitName, syntax::Arena& arena) {
  syntax::Number number = mkNumber(parts, arena);
  const bool plain = printsAsWritten(written, number);
  return syntax::NumLiteral{number, keepSpelling(arena, unitName, plain ? std::string_view() : written)};
}

// The value of a literal as the nearest double; out of range gives infinity or zero.
double literalDouble(const AbstractLiteralParts& parts);

}  // namespace corvane::parser
