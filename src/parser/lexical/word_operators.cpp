#include "parser/lexical/word_operators.h"

#include <array>
#include <span>
#include <string_view>

#include "parser/lexical/labels.h"
#include "parser/lexical/word.h"
#include "parser/lexical/word_table.h"

namespace corvane::parser {
namespace {

using syntax::BinaryOp;
using syntax::UnaryOp;

// Keyed by the operators' own texts in the shared operator table.
template <class Operator, class Op, size_t N>
constexpr std::array<WordRow<Operator>, N> wordRows(const Op (&ops)[N], std::string_view (*text)(Op),
                                                    Operator (*withPrecedence)(Op)) {
  std::array<WordRow<Operator>, N> rows{};
  for (size_t i = 0; i < N; ++i) rows[i] = {text(ops[i]), withPrecedence(ops[i])};
  return rows;
}

constexpr BinaryOp kWordBinaryOps[] = {BinaryOp::Mod, BinaryOp::Rem, BinaryOp::Sll,  BinaryOp::Srl, BinaryOp::Sla,
                                       BinaryOp::Sra, BinaryOp::Rol, BinaryOp::Ror,  BinaryOp::And, BinaryOp::Or,
                                       BinaryOp::Nand, BinaryOp::Nor, BinaryOp::Xor, BinaryOp::Xnor};
constexpr UnaryOp kWordPrefixOps[] = {UnaryOp::Abs,          UnaryOp::Not,           UnaryOp::ReductionAnd,
                                      UnaryOp::ReductionOr,  UnaryOp::ReductionXor,  UnaryOp::ReductionNand,
                                      UnaryOp::ReductionNor, UnaryOp::ReductionXnor};

constexpr auto kWordBinaryOperatorTable =
    wordRows(kWordBinaryOps, syntax::binaryOpText, syntax::binaryOperator);
constexpr auto kWordPrefixOperatorTable =
    wordRows(kWordPrefixOps, syntax::unaryOpText, syntax::prefixOperator);

constexpr bool longestPrefixOperatorIsKnown() {
  size_t longest = 0;
  for (const auto& row : kWordPrefixOperatorTable) longest = row.key.size() > longest ? row.key.size() : longest;
  return longest == kLongestWordPrefixOperator;
}
static_assert(longestPrefixOperatorIsKnown());

template <class Operator>
Res parseWordOperator(Parser& p, std::span<const WordRow<Operator>> table, Msg notAnOperator,
                      Operator& out) {
  const State start = p.s;
  std::string_view word;
  if (wordText(p, word) == EErr) return EErr;
  if (const std::optional<Operator> op = lookupWord(word, table)) {
    out = *op;
    return COk;
  }
  failWith(p, notAnOperator);  // at the end of the word, which outranks failures at its start
  p.s = start;
  return EErr;
}

}  // namespace

Res parseWordBinaryOperator(Parser& p, syntax::BinaryOperator& out) {
  return parseWordOperator<syntax::BinaryOperator>(p, kWordBinaryOperatorTable, Msg::ErrorParsingOperator, out);
}

bool isWordPrefixOperator(std::string_view word) {
  return lookupWord<syntax::PrefixOperator>(word, kWordPrefixOperatorTable).has_value();
}

Res parseWordPrefixOperator(Parser& p, syntax::PrefixOperator& out) {
  return parseWordOperator<syntax::PrefixOperator>(p, kWordPrefixOperatorTable, Msg::ErrorParsingPrefixOperator,
                                                   out);
}

}  // namespace corvane::parser
