#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <variant>

#include "syntax/forward.h"
#include "syntax/integer_value.h"
#include "syntax/list.h"
#include "syntax/names.h"
#include "syntax/operators.h"
#include "syntax/opt.h"
#include "syntax/range.h"
#include "syntax/types.h"

namespace corvane::syntax {

// The base of a bit-string literal, in tag order.
enum class BaseSpecifier : uint8_t { B, O, X, UB, UO, UX, SB, SO, SX, D };

// The value of an abstract literal.
struct Constant {
  IntegerValue integerValue;
};
struct BasedDigits {
  std::string_view base;         // as written before the first "#"
  std::string_view basedDigits;  // as written between the two "#"
};
// Rare, so kept out of line: the literal nodes stay small.
struct BaseLit {
  const BasedDigits* digits;
};
struct FloatLit {
  double realValue;
};
struct Number : std::variant<Constant, BaseLit, FloatLit> {
  using variant::variant;
};

struct BaseString {
  BaseSpecifier baseSpecifier;
  std::string_view bitDigits;
};
struct NumLiteral {
  Number number;
  Opt<std::string_view> unitName;
};
struct NullLit {};
struct Literal : std::variant<BaseString, NumLiteral, NullLit> {
  using variant::variant;
};

// One choice before "=>".
struct Others {};
struct ExpressionKey {
  const Expression* choiceExpression;
};
struct RangeKey {
  Range choiceRange;
};
struct Choice : std::variant<Others, ExpressionKey, RangeKey> {
  using variant::variant;
};

// choices "=>" value; no choices for a positional element.
struct ElementAssociation {
  List<Choice> choices;
  const Expression* value;
};

// The qualified expression of an allocator.
struct QExp {
  Name typeMark;
  List<ElementAssociation> associations;
};

// The operand of "new".
struct AllocatorType {
  Type subtype;
};
struct AllocatorQualifiedExpression {
  const QExp* qualified;  // rare, so kept out of line: every expression node has the size of the largest
};
struct Allocator : std::variant<AllocatorType, AllocatorQualifiedExpression> {
  using variant::variant;
};

struct UnOp {
  UnaryOp unaryOperator;
  const Expression* operand;
};
struct BinOp {
  BinaryOp binaryOperator;
  const Expression* leftOperand;
  const Expression* rightOperand;
};
// Also every parenthesised expression: one association without choices.
struct Aggregate {
  List<ElementAssociation> associations;
};
struct QualifiedExpression {
  Name typeMark;
  List<ElementAssociation> associations;
};
struct NameExpr {
  Name name;
};

// The constructors `Literal` and `Allocator` hold exactly one value of the
// type of the same name, so that type stands for the constructor itself.
struct Expression : std::variant<UnOp, BinOp, Literal, Aggregate, QualifiedExpression, NameExpr, Allocator> {
  using variant::variant;
};

static_assert(std::is_trivially_destructible_v<Expression>);
// Expression nodes are half of a syntax tree.
static_assert(sizeof(Expression) <= 64);
static_assert(std::is_trivially_destructible_v<ElementAssociation>);

}  // namespace corvane::syntax
