#pragma once

#include "parser/kernel/parser.h"
#include "syntax/declarations.h"
#include "syntax/names.h"

namespace corvane::parser {

// "." and a name root, or nothing (then "." is pending): the last part of a use item.
// `root` is allocated in the parser's arena, nullptr when absent.
Outcome parseOptionalDotNameRoot(Parser& p, const syntax::NameRoot*& root);

// One use item: identifier "." identifier [ "." name root ], each part located.
Outcome parseUseItem(Parser& p, syntax::Spanned<syntax::Use>& item);

// "use" and zero or more use items separated by ","; the ";" is the caller's.
Outcome parseUseKeywordClause(Parser& p, syntax::UseClauses& items);

}  // namespace corvane::parser
