/*
 * Reads an attribute specification: a head that ends in "of", then the entities, their class, an
 * optional signature and the value. The item function joins the two under the recovery shared with
 * attribute declarations, so errors are recorded and skipped only after "of". The head fills the
 * attribute's name and the rest fills the other fields of the same node.
 */
#include "parser/declarations/attribute_specification.h"

#include <vector>

#include "parser/lexical/keyword_parsers.h"
#include "parser/declarations/attribute_head.h"
#include "parser/declarations/entity_designator.h"
#include "parser/expressions/expression.h"
#include "parser/expressions/signature.h"
#include "parser/declarations/entity_class.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/lists.h"
#include "parser/lexical/space_consumer.h"
#include "parser/lexical/punctuation.h"
#include "syntax/arena.h"

namespace corvane::parser {

Outcome parseAttributeSpecificationHead(Parser& p, std::string_view& designator) {
  // "of" takes the place of the declaration's ":", so at most one of the two heads can match a
  // given input.
  return parseAttributeHead(p, designator, [](Parser& p) { return reservedKw(p, Kw::Of); });
}

Outcome parseAttributeSpecification(Parser& p, syntax::AttributeSpec& out) {
  Seq seq(p);
  std::vector<syntax::EntityDesignator> designators;
  // "others" names no entity: it leaves the list empty. ("all" reads as a designator.)
  if (!seq(alt(
          p, [](Parser& q) { return reservedKw(q, Kw::Others); },
          [&](Parser& q) { return nonEmptyCommaList(q, designators, parseEntityDesignator); })))
    return seq.fail();
  // Runs for both alternatives. After "others" the vector is still empty, so the tree shows an
  // empty list, which a written list of designators cannot give because it needs at least one.
  out.entityNames = p.arena->copyList(designators);
  if (!seq(symbol(p, Tok::Colon))) return seq.fail();
  if (!seq(parseEntityClass(p, out.entityClass))) return seq.fail();
  // Skips the blanks after the class word so that the optional signature is looked for at the next
  // token.
  if (!seq(spaceConsumer(p))) return seq.fail();
  if (!seq(parseSignature(p, out.specSignature))) return seq.fail();
  if (!seq(reservedKw(p, Kw::Is))) return seq.fail();
  if (!seq(parseExpression(p, out.attributeValue))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

Outcome parseAttributeSpecificationItem(Parser& p, KeywordStopSet stop, syntax::Opt<syntax::AttributeSpec>& out) {
  return recoverAttributeItem(
      p, stop, out,
      [](Parser& p, syntax::AttributeSpec& node) { return parseAttributeSpecificationHead(p, node.specAttributeName); },
      parseAttributeSpecification);
}

}  // namespace corvane::parser
