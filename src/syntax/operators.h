#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace corvane::syntax {

// The binary operators, in tag order.
enum class BinaryOp : uint8_t {
  Exp,
  Mul,
  Div,
  Mod,
  Rem,
  Add,
  Sub,
  Conc,
  Sll,
  Srl,
  Sla,
  Sra,
  Rol,
  Ror,
  Eq,
  NEq,
  LT,
  LTE,
  GT,
  GTE,
  And,
  Or,
  Nand,
  Nor,
  Xor,
  Xnor,
  QEq,
  QNEq,
  QLT,
  QLTE,
  QGT,
  QGTE
};

// The prefix operators, in tag order.
enum class UnaryOp : uint8_t {
  Abs,
  Not,
  Minus,
  Plus,
  ReductionAnd,
  ReductionOr,
  ReductionXor,
  ReductionNand,
  ReductionNor,
  ReductionXnor,
  Condition
};

inline constexpr std::size_t binaryOpCount = 32;
inline constexpr std::size_t unaryOpCount = 11;

// One row per operator: its VHDL text and its binding strength (higher binds
// tighter). The expression parser and the source printer both read these rows,
// so the grouping the parser builds is the grouping the printer shows.
struct BinaryOpRow {
  BinaryOp op;
  std::string_view text;
  int64_t precedence;
};

struct UnaryOpRow {
  UnaryOp op;
  std::string_view text;
  int64_t precedence;
};

// Indexed by the operator's tag.
inline constexpr std::array<BinaryOpRow, binaryOpCount> operatorPrecedenceTable{{
    {BinaryOp::Exp, "**", 10},  {BinaryOp::Mul, "*", 9},     {BinaryOp::Div, "/", 9},
    {BinaryOp::Mod, "mod", 9},  {BinaryOp::Rem, "rem", 9},   {BinaryOp::Add, "+", 7},
    {BinaryOp::Sub, "-", 7},    {BinaryOp::Conc, "&", 7},    {BinaryOp::Sll, "sll", 6},
    {BinaryOp::Srl, "srl", 6},  {BinaryOp::Sla, "sla", 6},   {BinaryOp::Sra, "sra", 6},
    {BinaryOp::Rol, "rol", 6},  {BinaryOp::Ror, "ror", 6},   {BinaryOp::Eq, "=", 5},
    {BinaryOp::NEq, "/=", 5},   {BinaryOp::LT, "<", 5},      {BinaryOp::LTE, "<=", 5},
    {BinaryOp::GT, ">", 5},     {BinaryOp::GTE, ">=", 5},    {BinaryOp::And, "and", 4},
    {BinaryOp::Or, "or", 4},    {BinaryOp::Nand, "nand", 4}, {BinaryOp::Nor, "nor", 4},
    {BinaryOp::Xor, "xor", 4},  {BinaryOp::Xnor, "xnor", 4}, {BinaryOp::QEq, "?=", 5},
    {BinaryOp::QNEq, "?/=", 5}, {BinaryOp::QLT, "?<", 5},    {BinaryOp::QLTE, "?<=", 5},
    {BinaryOp::QGT, "?>", 5},   {BinaryOp::QGTE, "?>=", 5},
}};

// Indexed by the operator's tag. A reduction prints the word of the binary
// operator of the same name; "+" and "-" serve both signs and adding operators.
inline constexpr std::array<UnaryOpRow, unaryOpCount> prefixPrecedenceTable{{
    {UnaryOp::Abs, "abs", 10},
    {UnaryOp::Not, "not", 10},
    {UnaryOp::Minus, "-", 8},
    {UnaryOp::Plus, "+", 8},
    {UnaryOp::ReductionAnd, "and", 8},
    {UnaryOp::ReductionOr, "or", 8},
    {UnaryOp::ReductionXor, "xor", 8},
    {UnaryOp::ReductionNand, "nand", 8},
    {UnaryOp::ReductionNor, "nor", 8},
    {UnaryOp::ReductionXnor, "xnor", 8},
    {UnaryOp::Condition, "??", 1},
}};

constexpr const BinaryOpRow& binaryOpRow(BinaryOp op) {
  return operatorPrecedenceTable[static_cast<std::size_t>(op)];
}
constexpr const UnaryOpRow& unaryOpRow(UnaryOp op) {
  return prefixPrecedenceTable[static_cast<std::size_t>(op)];
}

constexpr int64_t binaryPrecedence(BinaryOp op) { return binaryOpRow(op).precedence; }
constexpr int64_t prefixPrecedence(UnaryOp op) { return unaryOpRow(op).precedence; }
constexpr std::string_view binaryOpText(BinaryOp op) { return binaryOpRow(op).text; }
constexpr std::string_view unaryOpText(UnaryOp op) { return unaryOpRow(op).text; }

// The parser's records of an operator with its precedence while an expression
// is being read; they never appear in a finished tree. (`op` stands for the
// field the grammar calls "operator", a C++ keyword.)
struct BinaryOperator {
  BinaryOp op;
  int64_t precedence;
};

struct PrefixOperator {
  UnaryOp op;
  int64_t precedence;
};

constexpr BinaryOperator binaryOperator(BinaryOp op) { return {op, binaryPrecedence(op)}; }
constexpr PrefixOperator prefixOperator(UnaryOp op) { return {op, prefixPrecedence(op)}; }

namespace detail {
constexpr bool tablesIndexedByTag() {
  for (std::size_t i = 0; i < binaryOpCount; ++i)
    if (static_cast<std::size_t>(operatorPrecedenceTable[i].op) != i) return false;
  for (std::size_t i = 0; i < unaryOpCount; ++i)
    if (static_cast<std::size_t>(prefixPrecedenceTable[i].op) != i) return false;
  return true;
}
static_assert(tablesIndexedByTag(), "operator rows must follow the tag order");
}  // namespace detail

}  // namespace corvane::syntax
