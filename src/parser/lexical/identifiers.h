#pragma once

#include <string_view>

#include "parser/kernel/parser.h"
#include "parser/lexical/reserved_words.h"
#include "syntax/spanned.h"
#include "syntax/list.h"
#include "syntax/opt.h"
#include "syntax/types.h"

namespace corvane::parser {

// A basic word (a letter or "_", then letters, marks, numbers and "_") that is not in the
// reserved-word set, then the white space after it; the value is the word as written. A
// reserved word fails empty with the error right after the word: unexpected
// `reserved word "X"`, nothing expected. A word that begins or ends with "_", or holds two in a
// row, fails empty with the error right after the first such "_" (the second of two):
// unexpected '_', nothing expected.
Outcome checkNotReserved(Parser& p, ReservedSet set, std::string_view& word);

// An identifier: a basic identifier that is not a reserved word, or an extended identifier
// (the characters between two backslashes), then the white space after it.
Outcome parseIdentifier(Parser& p, std::string_view& name);

// An identifier, or a selected name of identifiers (work.pkg.rec): `name` is its last identifier,
// the name the tree knows the thing by; `selected`, where given, tells whether a "." was read.
Outcome parseSelectedIdentifier(Parser& p, std::string_view& name, bool* selected = nullptr);

// An identifier where one may stand: absent (and the identifier's expected items pending)
// when none does. Also the closing name after "end", which is read and dropped.
Outcome parseOptionalName(Parser& p, syntax::Opt<std::string_view>& name);
inline Outcome parseClosingName(Parser& p) {
  syntax::Opt<std::string_view> dropped;
  return parseOptionalName(p, dropped);
}

// An identifier with its span: from its first character to the next token. The names of
// design units and library clauses and the labels of concurrent statements.
Outcome parseLocatedIdentifier(Parser& p, syntax::Spanned<std::string_view>& name);

// One or more identifiers separated by ",": the names of signal, variable and constant
// declarations and of record elements. Needs the parser's arena.
Outcome parseIdentifierList(Parser& p, syntax::List<std::string_view>& names);

// The name of a secondary unit declaration and the "=" after it.
Outcome parseUnitDeclName(Parser& p, std::string_view& name);

// An enumeration literal: a character literal or an identifier.
Outcome parseEnumerationLiteral(Parser& p, syntax::EnumerationLiteral& literal);

// "(" and one or more enumeration literals separated by ","; the ")" is the caller's.
Outcome parseEnumerationLiterals(Parser& p, syntax::List<syntax::EnumerationLiteral>& literals);

}  // namespace corvane::parser
