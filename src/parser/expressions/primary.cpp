#include "parser/expressions/primary.h"

#include <vector>

#include "parser/expressions/aggregates.h"
#include "parser/expressions/allocator.h"
#include "parser/expressions/name_suffixes.h"
#include "parser/lexical/abstract_literal.h"
#include "parser/lexical/based_literal.h"
#include "parser/lexical/bit_string.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/labels.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/name_root.h"
#include "parser/lexical/number_value.h"
#include "parser/lexical/reserved.h"
#include "parser/lexical/space_consumer.h"
#include "parser/lexical/tokens.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

using syntax::Expression;

const Expression* literal(Parser& p, const syntax::Literal& l) { return p.arena->make<Expression>(l); }

// "(" element associations ")": every parenthesised primary, a single expression included.
Res parseAggregatePrimary(Parser& p, const Expression*& out) {
  Seq seq(p);
  std::vector<syntax::ElementAssociation> associations;
  if (!seq(parseParenChoiceList(p, associations))) return seq.fail();
  if (!seq(tokenLexeme(p, token(Tok::RParen)))) return seq.fail();
  out = p.arena->make<Expression>(syntax::Aggregate{p.arena->copyList(associations)});
  return seq.ok();
}

// 16#FF#, with an optional unit name.
Res parseBasedLiteralPrimary(Parser& p, const Expression*& out) {
  Seq seq(p);
  BasedLiteralPieces pieces;
  syntax::Opt<std::string_view> unit;
  if (!seq(basedNumberPart(p, pieces))) return seq.fail();
  if (!seq(spaceConsumer(p))) return seq.fail();
  if (!seq(parseOptionalName(p, unit))) return seq.fail();
  out = literal(p, syntax::NumLiteral{syntax::Number{syntax::BaseLit{pieces.base, pieces.digits}}, unit});
  return seq.ok();
}

// X"FF" and its kin; no unit name.
Res parseBitStringPrimary(Parser& p, const Expression*& out) {
  Seq seq(p);
  syntax::BaseString bits{};
  if (!seq(bitStringLiteralLexeme(p, bits))) return seq.fail();
  if (!seq(spaceConsumer(p))) return seq.fail();
  out = literal(p, bits);
  return seq.ok();
}

// 42, 1.5, 10 ns.
Res parseDecimalLiteralPrimary(Parser& p, const Expression*& out) {
  Seq seq(p);
  AbstractLiteralParts parts;
  syntax::Opt<std::string_view> unit;
  if (!seq(abstractLiteral(p, parts))) return seq.fail();
  if (!seq(spaceConsumer(p))) return seq.fail();
  if (!seq(parseOptionalName(p, unit))) return seq.fail();
  out = literal(p, mkNumLiteral(parts, unit, *p.arena));
  return seq.ok();
}

Res parseNullPrimary(Parser& p, const Expression*& out) {
  static const Token kNull = makeToken(keywordText(Kw::Null));
  const Res r = reserved(p, kNull);
  if (isOk(r)) out = literal(p, syntax::NullLit{});
  return r;
}

// After a complete name: "'" "(" (taken together, given back when the "(" is missing) element
// associations ")" make a qualified expression; otherwise the name stands alone.
Res parseNameTail(Parser& p, const syntax::Name& name, const Expression*& out) {
  bool qualified = false;
  const Res head = optional(
      p,
      [](Parser& p) {
        return attempt(p, [](Parser& p) {
          Seq seq(p);
          if (!seq(tokenLexeme(p, token(Tok::Tick)))) return seq.fail();
          if (!seq(tokenLexeme(p, token(Tok::LParen)))) return seq.fail();
          return seq.ok();
        });
      },
      &qualified);
  if (!qualified) {
    if (isOk(head)) out = p.arena->make<Expression>(syntax::NameExpr{name});
    return head;
  }
  Seq seq(p);
  seq(head);
  std::vector<syntax::ElementAssociation> associations;
  if (!seq(parseElementAssociations(p, associations))) return seq.fail();
  if (!seq(tokenLexeme(p, token(Tok::RParen)))) return seq.fail();
  out = p.arena->make<Expression>(syntax::QualifiedExpression{name, p.arena->copyList(associations)});
  return seq.ok();
}

Res parseNamePrimary(Parser& p, const Expression*& out) {
  Seq seq(p);
  syntax::Name name{};
  if (!seq(parseNameRoot(p, name.root))) return seq.fail();
  if (!seq(parseNameSuffixes(p, name.suffixes))) return seq.fail();
  if (!seq(parseNameTail(p, name, out))) return seq.fail();
  return seq.ok();
}

// "new", the type mark (a name root and its suffixes), then the allocator body.
Res parseAllocatorPrimary(Parser& p, const Expression*& out) {
  static const Token kNew = makeToken(keywordText(Kw::New));
  Seq seq(p);
  syntax::Name typeMark{};
  syntax::Allocator allocator{syntax::AllocatorType{}};
  if (!seq(reserved(p, kNew))) return seq.fail();
  if (!seq(parseNameRoot(p, typeMark.root))) return seq.fail();
  if (!seq(parseNameSuffixes(p, typeMark.suffixes))) return seq.fail();
  if (!seq(parseAllocator(p, typeMark, allocator))) return seq.fail();
  out = p.arena->make<Expression>(allocator);
  return seq.ok();
}

}  // namespace

Res parsePrimary(Parser& p, const Expression*& out) {
  return label(p, labelItem(Label::Term), [&](Parser& p) {
    return alt(
        p, [&](Parser& p) { return parseAggregatePrimary(p, out); },
        [&](Parser& p) { return parseBasedLiteralPrimary(p, out); },
        [&](Parser& p) { return parseBitStringPrimary(p, out); },
        [&](Parser& p) { return parseDecimalLiteralPrimary(p, out); },
        [&](Parser& p) { return parseNullPrimary(p, out); }, [&](Parser& p) { return parseNamePrimary(p, out); },
        [&](Parser& p) { return parseAllocatorPrimary(p, out); });
  });
}

}  // namespace corvane::parser
