#include "parser/declarations/simple_type_definitions.h"

#include <string_view>
#include <vector>

#include "parser/declarations/subtype_indication.h"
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
  // A selected type mark (work.pkg.rec) is kept by its last name, as the type is named in the tree;
  // the designated subtype's constraint and resolution function are not kept.
  struct Designated {
    std::string_view typeMark;
    const syntax::TypeConstraint* constraint;
  } designated{};
  auto read = [](Parser& p, Designated& d) {
    Seq seq(p);
    if (!seq(parseSelectedIdentifier(p, d.typeMark)) || !seq(parseOptionalTypeConstraint(p, d.constraint)))
      return seq.fail();
    return seq.ok();
  };
  if (!seq(parseResolvable(p, SubtypeEnd::Element, designated, read,
                           [](const Designated& d) { return d.constraint != nullptr; })))
    return seq.fail();
  out = syntax::Access{designated.typeMark};
  return seq.ok();
}

}  // namespace corvane::parser
