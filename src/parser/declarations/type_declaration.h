#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/closing_name.h"
#include "parser/lexical/keywords.h"
#include "syntax/declarations.h"
#include "syntax/opt.h"

namespace corvane::parser {

// "type" identifier ["is" type_definition] ";". Fails without consuming when "type" is not there;
// otherwise reads the rest under recovery: a broken declaration is recorded, the input is skipped
// to ";" (read) or to a keyword of `stop` (left; nesting is not respected), and the value is
// absent. Without "is" the declaration is incomplete (no definition).
Outcome parseTypeDeclaration(Parser& p, KeywordStopSet stop, syntax::Opt<syntax::TypeDecl>& out);

// What follows "is": the first of these that begins here, by its first token: "range" (integer,
// floating and physical types), "(" (enumeration), "array", "record", "file", "access", else a
// subtype indication. An alternative that has read its first token decides the definition. When
// none begins here, the errors of all seven merge. The closing names of records and physical
// types are checked against `typeName`.
Outcome parseTypeDefinition(Parser& p, const OwnName& typeName, syntax::TypeDefinition& out);

}  // namespace corvane::parser
