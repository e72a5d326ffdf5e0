#pragma once

#include "parser/kernel/parser.h"

namespace corvane::parser {

// Whether the text at the current position rules out a target followed by "<=" or ":=": a word
// or a "(" group whose suffixes (groups and "." words) end before anything else, or a group left
// unclosed before ";" or the end of the input. False where it cannot tell (a character literal
// holding a parenthesis or a quoting character inside the groups, letters above ASCII).
bool noAssignmentStartAt(const Parser& p);

}  // namespace corvane::parser
