#include "parser/declarations/type_declaration.h"

#include "parser/lexical/keyword_parsers.h"
#include "parser/declarations/array_type_definition.h"
#include "parser/declarations/range_type_definition.h"
#include "parser/declarations/record_type_definition.h"
#include "parser/declarations/simple_type_definitions.h"
#include "parser/declarations/subtype_indication.h"
#include "parser/lexical/identifiers.h"
#include "parser/declarations/recovered_declaration.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

Res parseTypeIdentifier(Parser& p, syntax::TypeDefinition& out) {
  syntax::Type subtype;
  const Res r = parseSubtypeIndication(p, subtype);
  if (isOk(r)) out = syntax::TypeIdentifier{subtype};
  return r;
}

// ["is" type_definition]
Res parseOptionalDefinition(Parser& p, const syntax::TypeDefinition*& out) {
  out = nullptr;
  return optional(p, [&](Parser& p) {
    Seq seq(p);
    if (!seq(reservedKw(p, Kw::Is))) return seq.fail();
    syntax::TypeDefinition definition;
    if (!seq(parseTypeDefinition(p, definition))) return seq.fail();
    out = p.arena->make<syntax::TypeDefinition>(definition);
    return seq.ok();
  });
}

}  // namespace

Res parseTypeDefinition(Parser& p, syntax::TypeDefinition& out) {
  return alt(
      p, [&](Parser& p) { return parseRangeTypeDefinition(p, out); },
      [&](Parser& p) { return parseEnumerationTypeDefinition(p, out); },
      [&](Parser& p) { return parseArrayTypeDefinition(p, out); },
      [&](Parser& p) { return parseRecordTypeDefinition(p, out); },
      [&](Parser& p) { return parseFileTypeDefinition(p, out); },
      [&](Parser& p) { return parseAccessTypeDefinition(p, out); },
      [&](Parser& p) { return parseTypeIdentifier(p, out); });
}

Res parseTypeDeclaration(Parser& p, KeywordStopSet stop, syntax::Opt<syntax::TypeDecl>& out) {
  return recoverDeclaration(p, Kw::Type, stop, out, [](Parser& p, syntax::TypeDecl& node) {
    Seq seq(p);
    if (!seq(parseIdentifier(p, node.typeName))) return seq.fail();
    if (!seq(parseOptionalDefinition(p, node.typeDefinition))) return seq.fail();
    return seq.ok();
  });
}

}  // namespace corvane::parser
