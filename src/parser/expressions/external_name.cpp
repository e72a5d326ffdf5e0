#include "parser/expressions/external_name.h"

#include "parser/expressions/expression.h"
#include "parser/expressions/names.h"
#include "parser/expressions/resolved_subtype.h"
#include "parser/kernel/token.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/punctuation.h"
#include "parser/lexical/space_consumer.h"
#include "parser/lexical/symbol_lexemes.h"

namespace corvane::parser {
namespace {

Outcome dot(Parser& p) { return symbol(p, Tok::Dot); }

Outcome name(Parser& p) {
  std::string_view read;
  return parseIdentifier(p, read);
}

// "." and the name after it.
Outcome dotName(Parser& p) {
  Seq seq(p);
  if (!seq(dot(p)) || !seq(name(p))) return seq.fail();
  return seq.ok();
}

// A generate statement's index after its label: "(" a static expression ")".
Outcome generateIndex(Parser& p) {
  Seq seq(p);
  const syntax::Expression* index = nullptr;
  if (!seq(symbol(p, Tok::LParen)) || !seq(parseExpression(p, index)) || !seq(symbol(p, Tok::RParen)))
    return seq.fail();
  return seq.ok();
}

// The pathname elements, each a name (a generate statement's label with its index, maybe) and
// ".", then the object's name.
Outcome partialPathname(Parser& p) {
  Seq seq(p);
  for (;;) {
    bool indexed = false, more = false;
    if (!seq(name(p)) || !seq(optional(p, generateIndex, &indexed))) return seq.fail();
    if (indexed) {
      if (!seq(dot(p))) return seq.fail();
      continue;
    }
    if (!seq(optional(p, dot, &more))) return seq.fail();
    if (!more) return seq.ok();
  }
}

// "@" the library's name "." a package's name "." and more packages' names, each after ".", the
// last of them the object's.
Outcome packagePathname(Parser& p) {
  static const Token kAt = makeToken("@");
  Seq seq(p);
  if (!seq(tokenLexeme(p, kAt)) || !seq(name(p)) || !seq(dotName(p)) || !seq(dotName(p)) ||
      !seq(many(p, dotName)))
    return seq.fail();
  return seq.ok();
}

Outcome absolutePathname(Parser& p) {
  Seq seq(p);
  if (!seq(dot(p)) || !seq(partialPathname(p))) return seq.fail();
  return seq.ok();
}

// Each "^" "." climbs one region up from the one the name stands in.
Outcome relativePathname(Parser& p) {
  Seq seq(p);
  static const Token kCaret = makeToken("^");
  auto up = [](Parser& q) {
    Seq inner(q);
    if (!inner(tokenLexeme(q, kCaret)) || !inner(dot(q))) return inner.fail();
    return inner.ok();
  };
  if (!seq(many(p, up)) || !seq(partialPathname(p))) return seq.fail();
  return seq.ok();
}

// The subtype indication, maybe with a resolution; the tree does not keep it.
Outcome subtypeIndication(Parser& p) {
  syntax::ResolvedType ignored;
  return parseResolvedSubtypeIndication(p, ResolutionName::BeforeAWord, ignored);
}

// After the class: the pathname, ":" and the subtype indication.
Outcome pathAndSubtype(Parser& p) {
  Seq seq(p);
  if (!seq(alt(p, packagePathname, absolutePathname, relativePathname)) || !seq(symbol(p, Tok::Colon)) ||
      !seq(subtypeIndication(p)))
    return seq.fail();
  return seq.ok();
}

}  // namespace

Outcome parseExternalName(Parser& p, std::string_view& text) {
  static const Token kOpening = makeToken("<<");
  static const Token kClosing = makeToken(">>");
  const uint32_t start = p.s.off;
  if (matchToken(p, kOpening) != ConsumedOk) return EmptyError;
  Seq seq(p);
  p.h = Hints();
  seq(ConsumedOk);
  if (!seq(spaceConsumer(p))) return seq.fail();
  if (!seq(alt(
          p, [](Parser& p) { return reservedKw(p, Kw::Constant); }, [](Parser& p) { return reservedKw(p, Kw::Signal); },
          [](Parser& p) { return reservedKw(p, Kw::Variable); })))
    return seq.fail();
  if (!seq(pathAndSubtype(p)) || !seq(matchToken(p, kClosing))) return seq.fail();
  text = p.text.substr(start, p.s.off - start);
  if (!seq(spaceConsumer(p))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
