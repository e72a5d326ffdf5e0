#pragma once

#include "parser/kernel/parser.h"
#include "syntax/names.h"

namespace corvane::parser {

// The suffixes after the root of a name, in source order, each tried in this order:
// "." name root (selection); "(" association list ")" as one backtracking attempt (index or call);
// "(" directed range ")" (slice, committed after its "("); "'" designator as one backtracking
// attempt, then optionally "(" expression ")" (attribute). Ends without consuming where none
// begins, handing on ".", "(" and "'" as hints; never fails without consuming. A tick that no
// designator follows (a qualified expression's) is left for the caller.
Outcome parseNameSuffixes(Parser& p, syntax::List<syntax::NameModifier>& out);

// A name root and its suffixes.
Outcome parseName(Parser& p, syntax::Name& out);

// Optional "(" expression ")" after an attribute designator; `out` stays null without it. After
// an attribute whose value may be an array (`AfterValue::Indexable`), a "," or a range after the
// first expression gives the parenthesis back, to be read as the index or slice of that value.
enum class AfterValue : uint8_t { NotIndexable, Indexable };
Outcome parseAttributeArgument(Parser& p, const syntax::Expression*& out, AfterValue after = AfterValue::NotIndexable);

}  // namespace corvane::parser
