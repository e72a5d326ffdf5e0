#pragma once

#include "parser/kernel/parser.h"
#include "syntax/declarations.h"

namespace corvane::parser {

// The entity class of an attribute specification: one word, in any letter case, looked up among
// the 17 classes. Skips no white space. A word that is no class fails after consuming it, at its
// end, with the label "Class" unexpected and nothing expected.
Outcome parseEntityClass(Parser& p, syntax::EntityClass& out);

}  // namespace corvane::parser
