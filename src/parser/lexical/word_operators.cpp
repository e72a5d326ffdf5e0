/*
 * Matches operators spelled as words against two constant tables, one for binary and one for
 * prefix use, built at compile time from the shared operator texts. One template serves both: it
 * reads a whole word, rejects misplaced underscores, then looks the word up without regard to
 * letter case. The table passed in decides the role, so a logical word such as "and" is read
 * according to the function called. On a mismatch the position goes back to the start of the word.
 */
#include "parser/lexical/word_operators.h"

#include <array>
#include <span>
#include <string_view>

#include "parser/lexical/char_classes.h"
#include "parser/lexical/plain_word.h"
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
  // The texts must be lower case and no longer than kMaxWordKeyBytes, since the lookup compares
  // them with a lower-cased word.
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

template <class Operator, size_t N>
constexpr size_t longestKey(const std::array<WordRow<Operator>, N>& table) {
  size_t longest = 0;
  for (const auto& row : table) longest = row.key.size() > longest ? row.key.size() : longest;
  return longest;
}
// The header's constant is written by hand; were it too small, parseWordOperator would turn away
// the longest prefix operators without looking them up.
static_assert(longestKey(kWordPrefixOperatorTable) == kLongestWordPrefixOperator);

template <class Operator, size_t N>
Outcome parseWordOperator(Parser& p, const std::array<WordRow<Operator>, N>& table, size_t longest, Operator& out) {
  const State start = p.s;
  std::string_view word;
  if (wordText(p, word) == EmptyError) return EmptyError;
  const State end = p.s;
  // Such a word is no identifier either: its own error, not the operator's, stands for it.
  if (const size_t at = misplacedUnderscoreAt(p, start.off, word); at != std::string_view::npos)
    return failMisplacedUnderscore(p, start, word, at);
  // An ASCII word keeps its length when lower-cased: a longer one than every operator is none.
  if (word.size() <= longest || !isAsciiText(word)) {
    // Words beyond ASCII get here at any length because lower-casing may shorten them: the Kelvin
    // sign takes three bytes, its lower case "k" one.
    if (const std::optional<Operator> op = lookupWord<Operator>(word, std::span<const WordRow<Operator>>(table))) {
      out = *op;
      return ConsumedOk;
    }
  }
  // Refused where the word begins, expecting nothing: what else may stand there is the caller's to say.
  p.s = start;
  // The column difference counts characters, not bytes: "größe" is 7 bytes but 5 columns, so five
  // characters are reported as unexpected.
  return p.failChunk(static_cast<uint32_t>(end.col - start.col), ExpSet());
}

}  // namespace

Outcome parseWordBinaryOperator(Parser& p, syntax::BinaryOperator& out) {
  static constexpr size_t kLongest = longestKey(kWordBinaryOperatorTable);
  return parseWordOperator(p, kWordBinaryOperatorTable, kLongest, out);
}

bool isWordPrefixOperator(std::string_view word) {
  // No length test is needed here, as lowerCaseKey gives up past 16 bytes.
  return lookupWord<syntax::PrefixOperator>(word, kWordPrefixOperatorTable).has_value();
}

Outcome parseWordPrefixOperator(Parser& p, syntax::PrefixOperator& out) {
  return parseWordOperator(p, kWordPrefixOperatorTable, kLongestWordPrefixOperator, out);
}

}  // namespace corvane::parser
