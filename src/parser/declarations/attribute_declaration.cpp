/*
 * Reads an attribute declaration in two steps, a head ending in ":" and a body with the subtype
 * and ";". The split marks where recovery begins: a failure in the head lets the caller try
 * another item, one in the body is recorded and skipped.
 */
#include "parser/declarations/attribute_declaration.h"

#include "parser/declarations/attribute_head.h"
#include "parser/declarations/subtype_indication.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/punctuation.h"

namespace corvane::parser {

// The colon belongs to the head because "attribute" and a name alone could also begin a
// specification.
Outcome parseAttributeDeclarationHead(Parser& p, std::string_view& name) {
  return parseAttributeHead(p, name, [](Parser& p) { return symbol(p, Tok::Colon); });
}

Outcome parseAttributeDeclarationBody(Parser& p, syntax::Type& type) {
  Seq seq(p);
  if (!seq(parseSubtypeIndication(p, type))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

Outcome parseAttributeDeclaration(Parser& p, KeywordStopSet stop, syntax::Opt<syntax::AttributeDecl>& out) {
  return recoverAttributeItem(
      p, stop, out,
      [](Parser& p, syntax::AttributeDecl& node) { return parseAttributeDeclarationHead(p, node.attributeDeclName); },
      [](Parser& p, syntax::AttributeDecl& node) { return parseAttributeDeclarationBody(p, node.attributeType); });
}

}  // namespace corvane::parser
