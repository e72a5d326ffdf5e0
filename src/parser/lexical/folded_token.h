#pragma once

#include <string_view>

#include "parser/kernel/parser.h"
#include "parser/kernel/token.h"

namespace corvane::parser {

// Whether `chunk` (UTF-8 input text) equals `folded` under full Unicode case folding.
// `folded` must already be case-folded (lower-case ASCII keywords are).
bool chunkMatchesFolded(std::string_view chunk, std::string_view folded);

// The text-token matcher with a case-insensitive comparison: takes as many characters as the
// token has and compares their case folding with the token's. The success value and the
// unexpected item of a failure are the input's own characters.
Res matchTokenFolded(Parser& p, const Token& t, std::string_view foldedText, std::string_view* matched = nullptr);

// The condition operator "??".
Res matchConditionOperator(Parser& p);

}  // namespace corvane::parser
