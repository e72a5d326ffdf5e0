#pragma once

#include "parser/kernel/parser.h"

namespace corvane::parser {

// Trivia is what stands between tokens: a run of white space, a "--" line comment or a
// "/*" ... "*/" block comment. Error recovery steps over it as whole pieces so that it never
// looks for a closer or a stop keyword inside a comment or a run of white space.

// Consumes one piece of trivia. Fails empty where none begins (expecting "--", "/*" and
// white space), and after consuming only inside a block comment left open at the end.
Outcome scanTrivia(Parser& p);

// Consumes every piece of trivia from the current position on; never fails empty. Hands on
// what the last piece handed on, then what the final, failed scan expected.
Outcome skipTrivia(Parser& p);

}  // namespace corvane::parser
