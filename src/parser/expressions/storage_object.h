#pragma once

#include <vector>

#include "parser/kernel/small_vector.h"
#include "parser/kernel/parser.h"
#include "syntax/names.h"

namespace corvane::parser {

// An identifier and its target suffixes: "(" index expressions or a range ")" and "." followed
// by an identifier. An apostrophe ends it. Fails without consuming only when no
// identifier begins here; a suffix once begun must be completed.
Outcome parseStorageObject(Parser& p, syntax::StorageObject& out);

// The same with an external name ("<<signal .tb.dut.x : bit>>") in place of the identifier; the
// object's name is the external name's whole text, as in expressions. Fails without consuming
// only when no "<<" stands here.
Outcome parseExternalStorageObject(Parser& p, syntax::StorageObject& out);

// A storage object whose root is an operator symbol that a selection follows (`"-".v`: an object
// declared in the function "-"); the symbol, without its quotes, is the object's name. Anywhere
// else it fails without consuming and leaves nothing expected.
Outcome parseOperatorPrefixedStorageObject(Parser& p, syntax::StorageObject& out);

// "(" and the white space after it, then an expression and what decides between an index list
// and a slice; the ")" is left to the caller. Fails empty only when no "(" stands here. Before
// ")" with no expression, the index list is empty and the error recorded.
Outcome parseOpenParenIndexOrSlice(Parser& p, syntax::StorageSuffix& out);

// After the first expression inside the parentheses, read from `firstStart`: "to"/"downto" and a
// right bound make a slice; otherwise the first expression and any further ", expression" make an
// index list. Never fails without consuming.
Outcome parseTargetSuffix(Parser& p, const State& firstStart, const syntax::Expression* first,
                          syntax::StorageSuffix& out);

// Zero or more ", expression", appended to `list`. Never fails without consuming.
Outcome parseExpressionList(Parser& p, SmallVector<const syntax::Expression*>& list);

}  // namespace corvane::parser
