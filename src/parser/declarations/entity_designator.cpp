/*
 * Reads the tag by an ordered choice of three spellings, then the optional signature, each into
 * its own field of the caller's node. The character literal and the quoted text are raw lexemes,
 * so a small helper adds the white space step that they lack.
 */
#include "parser/declarations/entity_designator.h"

#include "parser/expressions/signature.h"
#include "parser/lexical/char_literal.h"
#include "parser/lexical/delimited.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/space_consumer.h"

namespace corvane::parser {
namespace {

// A raw lexeme and the white space after it.
template <class T, class Lexeme>
Outcome lexemeThenSpace(Parser& p, T& value, Lexeme&& lexeme) {
  Seq seq(p);
  if (!seq(lexeme(p, value))) return seq.fail();
  if (!seq(spaceConsumer(p))) return seq.fail();
  return seq.ok();
}

Outcome parseEntityTag(Parser& p, syntax::EntityTag& out) {
  return alt(
      p,
      [&](Parser& p) {
        std::string_view name;
        const Outcome r = parseIdentifier(p, name);
        // Each branch writes the tag only on success, so an alternative that fails leaves nothing
        // of its own behind for the next.
        if (isOk(r)) out = syntax::EntityTagName{name};
        return r;
      },
      [&](Parser& p) {
        char32_t c = 0;
        const Outcome r = lexemeThenSpace(p, c, charLiteralLexeme);
        if (isOk(r)) out = syntax::EntityTagChar{c};
        return r;
      },
      [&](Parser& p) {
        std::string_view text;
        const Outcome r = lexemeThenSpace(p, text, quotedText);
        if (isOk(r)) out = syntax::EntityTagOperator{text};
        return r;
      });
}

}  // namespace

Outcome parseEntityDesignator(Parser& p, syntax::EntityDesignator& out) {
  Seq seq(p);
  if (!seq(parseEntityTag(p, out.designatorTag))) return seq.fail();
  // The signature starts right at its first token, because the tag has already taken the white
  // space after it.
  if (!seq(parseSignature(p, out.designatorSignature))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
