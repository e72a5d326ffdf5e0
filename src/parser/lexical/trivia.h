#pragma once

#include <cstdint>
#include <string_view>

#include "parser/kernel/parser.h"

namespace corvane::parser {

// The white-space characters of the language: U+0009..U+000D, the space, the no-break
// space and the Unicode space separators. U+0085, U+2028 and U+2029 are not among them.
bool isWhiteSpace(char32_t c);

// Byte length of the run of white space that starts at `off` (0 when none does).
uint32_t whiteSpaceRunBytes(std::string_view text, uint32_t off);

// Trivia is what stands between tokens: a run of white space, a "--" line comment or a
// "/*" ... "*/" block comment. Error recovery steps over it as whole pieces so that it never
// looks for a closer or a stop keyword inside a comment.

// Consumes one piece of trivia. Fails empty where none begins (expecting "--", "/*" and
// white space), and after consuming only inside a block comment left open at the end.
Res scanTrivia(Parser& p);

// Consumes every piece of trivia from the current position on; never fails empty.
Res skipTrivia(Parser& p);

}  // namespace corvane::parser
