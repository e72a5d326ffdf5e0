/*
 * Checks the syntax of group templates and group declarations and discards what it reads. Both
 * forms share the opening word, the name and the final semicolon, and differ in what follows the
 * name and in the item parser given to the parenthesized list.
 */
#include "parser/declarations/group_declaration.h"

#include <string_view>

#include "parser/expressions/expression.h"
#include "parser/kernel/unhinted.h"
#include "parser/kernel/small_vector.h"
#include "parser/declarations/entity_class.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/lists.h"
#include "parser/lexical/space_consumer.h"
#include "parser/lexical/symbol_lexemes.h"

namespace corvane::parser {
namespace {

// An entity class and, for the last of a template, the box that lets it repeat.
Outcome parseTemplateEntry(Parser& p, int&) {
  syntax::EntityClass dropped{};
  Seq seq(p);
  if (!seq(parseEntityClass(p, dropped)) || !seq(spaceConsumer(p))) return seq.fail();
  if (!seq(optional(p, [](Parser& q) { return symbol(q, Tok::Box); }))) return seq.fail();
  return seq.ok();
}

// The unused int gives this function the same signature as parseTemplateEntry, so that either can
// be passed to parenthesizedItems.
Outcome parseConstituent(Parser& p, int&) {
  const syntax::Expression* dropped = nullptr;
  return parseExpression(p, dropped);
}

// "(" items ")".
Outcome parenthesizedItems(Parser& p, Outcome (*item)(Parser&, int&)) {
  // The list helper needs somewhere to put its elements; these are placeholders that nobody reads.
  SmallVector<int> items;
  Seq seq(p);
  if (!seq(symbol(p, Tok::LParen)) || !seq(nonEmptyCommaList(p, items, item)) || !seq(symbol(p, Tok::RParen)))
    return seq.fail();
  return seq.ok();
}

}  // namespace

Outcome parseGroupDeclaration(Parser& p) {
  // Looks ahead before trying the keyword, so that a position without "group" adds no expected
  // item to the error of the surrounding choice.
  if (!atKeyword(p, Kw::Group)) return failWithoutTrace(p);
  std::string_view name;
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Group)) || !seq(parseIdentifier(p, name))) return seq.fail();
  // One look ahead settles the form: "group g is (" takes the template branch, and anything else
  // must continue with ":".
  const bool isTemplate = atKeyword(p, Kw::Is);
  if (isTemplate) {
    if (!seq(reservedKw(p, Kw::Is)) || !seq(parenthesizedItems(p, parseTemplateEntry))) return seq.fail();
  } else {
    std::string_view templateName;
    if (!seq(symbol(p, Tok::Colon)) || !seq(parseSelectedIdentifier(p, templateName)) ||
        !seq(parenthesizedItems(p, parseConstituent)))
      return seq.fail();
  }
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
