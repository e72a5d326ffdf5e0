#include "parser/declarations/type_declaration.h"

#include "parser/lexical/keyword_parsers.h"
#include "parser/declarations/array_type_definition.h"
#include "parser/declarations/declarative_part.h"
#include "parser/declarations/declarative_item.h"
#include "parser/declarations/range_type_definition.h"
#include "parser/declarations/record_type_definition.h"
#include "parser/declarations/simple_type_definitions.h"
#include "parser/declarations/subtype_indication.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/lexeme.h"
#include "parser/recovery/header_recovery.h"
#include "parser/recovery/recovered_declaration.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

Outcome parseTypeIdentifier(Parser& p, syntax::TypeDefinition& out) {
  syntax::Type subtype;
  const Outcome r = parseSubtypeIndication(p, subtype);
  if (isOk(r)) out = syntax::TypeIdentifier{subtype};
  return r;
}

// "protected" ["body"] declarative items "end" "protected" ["body"] [name]: a protected type or
// its body, each keeping its items in its own list of the node.
Outcome parseProtectedDefinition(Parser& p, syntax::TypeDecl& node) {
  syntax::List<syntax::Spanned<syntax::ProcessDecl>> items;
  bool body = false;
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Protected))) return seq.fail();
  if (!seq(optionalKw(p, Kw::Body, &body))) return seq.fail();
  if (!seq(parseDeclarativePart(p, Kw::End, KeywordStopSet::ProcessDeclItemStart, parseProcessDeclarativeItem, items)))
    return seq.fail();
  if (!seq(reservedKw(p, Kw::End))) return seq.fail();
  if (!seq(reservedKw(p, Kw::Protected))) return seq.fail();
  if (!seq(optionalKw(p, Kw::Body))) return seq.fail();
  if (!seq(parseClosingNameOf(p, node.typeName, &node.protectedEndName))) return seq.fail();
  (body ? node.protectedBodyDecls : node.protectedDecls) = items;
  node.protectedPart = body ? syntax::ProtectedPart::Body : syntax::ProtectedPart::Declaration;
  return seq.ok();
}

// A type definition, or a protected type, which has no definition in the tree, only its items.
Outcome parseDefinitionAfterIs(Parser& p, syntax::TypeDecl& node) {
  syntax::TypeDefinition definition;
  bool defined = false;
  auto protectedRead = [&](Parser& q) { return parseProtectedDefinition(q, node); };
  auto definitionRead = [&](Parser& q) {
    const Outcome r = parseTypeDefinition(q, node.typeName, definition);
    defined = isOk(r);
    return r;
  };
  const Outcome r = alt(p, protectedRead, definitionRead);
  if (defined) node.typeDefinition = p.arena->make<syntax::TypeDefinition>(definition);
  return r;
}

// ["is" type_definition].
Outcome parseOptionalDefinition(Parser& p, syntax::TypeDecl& node) {
  node.typeDefinition = nullptr;
  return optional(p, [&](Parser& p) {
    Seq seq(p);
    if (!seq(reservedKw(p, Kw::Is))) return seq.fail();
    if (!seq(parseDefinitionAfterIs(p, node))) return seq.fail();
    return seq.ok();
  });
}

// Whether a type definition that begins with a word of its own, or an enumeration, begins here.
bool definitionBeginsHere(const Parser& p) {
  for (const Kw k : {Kw::Record, Kw::Array, Kw::Access, Kw::File, Kw::Protected, Kw::Range})
    if (atKeyword(p, k)) return true;
  return p.s.off < p.text.size() && p.text[p.s.off] == '(';
}

Outcome isWord(Parser& p) { return reservedKw(p, Kw::Is); }

// Where the skip after a type's broken name ends: at its "is", or where it can be no more of it.
Outcome nameSkipStop(Parser& p) { return alt(p, isWord, headerCannotGoOn); }

}  // namespace

Outcome parseTypeDefinition(Parser& p, const OwnName& typeName, syntax::TypeDefinition& out) {
  return alt(
      p, [&](Parser& p) { return parseRangeTypeDefinition(p, typeName, out); },
      [&](Parser& p) { return parseEnumerationTypeDefinition(p, out); },
      [&](Parser& p) { return parseArrayTypeDefinition(p, out); },
      [&](Parser& p) { return parseRecordTypeDefinition(p, typeName, out); },
      [&](Parser& p) { return parseFileTypeDefinition(p, out); },
      [&](Parser& p) { return parseAccessTypeDefinition(p, out); },
      [&](Parser& p) { return parseTypeIdentifier(p, out); });
}

Outcome parseTypeDeclaration(Parser& p, KeywordStopSet stop, syntax::Opt<syntax::TypeDecl>& out) {
  const Outcome r = recoverDeclaration(p, Kw::Type, stop, out, [](Parser& p, syntax::TypeDecl& node) {
    Seq seq(p);
    // A broken name costs the definition after it nothing: its "is" reads on.
    if (!seq(recoverHeaderThrough(
            p, [&](Parser& q) { return parseIdentifier(q, node.typeName); }, noResume, isWord, nameSkipStop,
            noResume)))
      return seq.fail();
    const uint32_t beforeIs = p.s.off;
    if (!seq(parseOptionalDefinition(p, node))) return seq.fail();
    if (p.s.off != beforeIs || !definitionBeginsHere(p)) return seq.ok();
    // The "is" is lacking before a definition: the error is the ";" that fails here, and the
    // definition reads on as if the "is" stood there.
    const State at = p.s;
    if (symSemicolonTerm(p) != EmptyError) return seq.fail();
    addHints(p.err, seq.pending());
    p.record(p.err);
    p.s = at;
    if (!seq(parseDefinitionAfterIs(p, node))) return seq.fail();
    return seq.ok();
  });
  // Read past a broken name, the type is not kept: nothing could name it.
  if (out && out->typeName.empty()) out = {};
  return r;
}

}  // namespace corvane::parser
