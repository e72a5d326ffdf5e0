#include "parser/declarations/simple_type_definitions.h"

#include <vector>

#include "parser/expressions/constraints.h"
#include "parser/expressions/names.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/punctuation.h"
#include "syntax/arena.h"

namespace corvane::parser {

Outcome parseEnumerationTypeDefinition(Parser& p, syntax::TypeDefinition& out) {
  Seq seq(p);
  syntax::Enum enumeration{};
  if (!seq(parseEnumerationLiterals(p, enumeration.literals))) return seq.fail();
  if (!seq(symbol(p, Tok::RParen))) return seq.fail();
  out = enumeration;
  return seq.ok();
}

Outcome parseFileTypeDefinition(Parser& p, syntax::TypeDefinition& out) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::File))) return seq.fail();
  if (!seq(reservedKw(p, Kw::Of))) return seq.fail();
  // A type mark alone: the file's values have no constraint of their own.
  syntax::FileType file{};
  if (!seq(parseSimpleName(p, file.subtype.typeMark))) return seq.fail();
  out = syntax::File{file};
  return seq.ok();
}

Outcome parseAccessTypeDefinition(Parser& p, syntax::TypeDefinition& out) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Access))) return seq.fail();
  syntax::Access access{};
  // A selected type mark (work.pkg.rec) is kept by its last name, as the type is named in the tree.
  if (!seq(parseSelectedIdentifier(p, access.designatedType))) return seq.fail();
  // The designated subtype's constraint is not kept.
  const syntax::TypeConstraint* constraint = nullptr;
  if (!seq(parseOptionalTypeConstraint(p, constraint))) return seq.fail();
  out = access;
  return seq.ok();
}

}  // namespace corvane::parser
