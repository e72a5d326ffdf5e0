#pragma once

#include <cstddef>
#include <string_view>

#include "parser/kernel/parser.h"
#include "syntax/operators.h"

namespace corvane::parser {

// Operators written as words, in any letter case: mod, rem, the shifts and the logical operators
// as binary operators; abs, not and the reductions (the logical words) as prefix operators.
// Skip no white space. A word that is no such operator fails without consuming, at its start,
// with the word unexpected and nothing expected.
Outcome parseWordBinaryOperator(Parser& p, syntax::BinaryOperator& out);
Outcome parseWordPrefixOperator(Parser& p, syntax::PrefixOperator& out);

// Whether a word, in any letter case, is a prefix operator.
bool isWordPrefixOperator(std::string_view word);
// Letters in the longest of those words.
inline constexpr size_t kLongestWordPrefixOperator = 4;

}  // namespace corvane::parser
