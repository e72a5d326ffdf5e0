#pragma once

#include "parser/kernel/parser.h"

namespace corvane::parser {

// A group template ("group" name "is" "(" entity class ["<>"] {"," ...} ")" ";") or a group
// declaration ("group" name ":" template name "(" constituent {"," constituent} ")" ";"), its
// constituents names or character literals. The tree keeps nothing of either. Fails empty,
// leaving nothing pending, unless the word "group" stands here.
Outcome parseGroupDeclaration(Parser& p);

}  // namespace corvane::parser
