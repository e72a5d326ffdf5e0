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
  std::string_view written;      // the whole literal as written, its exponent included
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
  std::string_view written;  // the whole literal as written: length, specifier and quoted digits

  // The characters between the quotes.
  std::string_view bitDigits() const {
    const std::size_t open = written.find('"');
    return open == std::string_view::npos ? std::string_view() : written.substr(open + 1, written.size() - open - 2);
  }
};
// What a decimal or physical literal's value leaves out: the unit name of a physical literal, and
// the literal as written where its value prints otherwise (1_000, 1.0E3, 2.50). Few literals need
// it, so it is kept out of line.
struct LiteralSpelling {
  std::string_view unitName;  // empty: none
  std::string_view written;   // empty: the value prints as written
};
struct NumLiteral {
  Number number;
  const LiteralSpelling* spelling;  // nullptr: no unit name, and the value prints as written

  Opt<std::string_view> unitName() const {
    return spelling && !spelling->unitName.empty() ? Opt<std::string_view>(spelling->unitName) : Opt<std::string_view>();
  }
  // The number as written, where its value would print otherwise; empty elsewhere.
  std::string_view written() const { return spelling ? spelling->written : std::string_view(); }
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

// choices "=>" value. The choices are out of line, so that positional elements, the most
// frequent, cost only their value; nullptr for those.
struct ElementAssociation {
  const List<Choice>* choiceList;
  const Expression* value;

  List<Choice> choices() const { return choiceList ? *choiceList : List<Choice>{}; }
};

// The type mark and the parenthesised value of a qualified expression (also an allocator's operand).
struct Qualification {
  Name typeMark;
  List<ElementAssociation> associations;
};

// The operand of "new". Both forms are rare, so kept out of line: every expression node has the
// size of the largest.
struct AllocatorType {
  const Type* subtype;
};
struct AllocatorQualifiedExpression {
  const Qualification* qualified;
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
  const Qualification* qualified;  // rare, so kept out of line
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
// Expression nodes and element associations are most of the tree of a long expression: each
// alternative is kept within 32 bytes, so that the variant's index makes 40.
static_assert(sizeof(Expression) <= 40);
static_assert(std::is_trivially_destructible_v<ElementAssociation>);
static_assert(sizeof(ElementAssociation) <= 16);

}  // namespace corvane::syntax
