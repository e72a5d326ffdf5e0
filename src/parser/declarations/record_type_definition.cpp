#include "parser/declarations/record_type_definition.h"

#include <string_view>
#include <vector>

#include "parser/declarations/subtype_indication.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/lists.h"
#include "parser/lexical/plain_word.h"
#include "parser/lexical/punctuation.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

// identifiers ":" subtype_indication ";"
Outcome parseElementDeclaration(Parser& p, syntax::ElementDeclaration& out) {
  Seq seq(p);
  if (!seq(parseIdentifierList(p, out.elementNames))) return seq.fail();
  if (!seq(symbol(p, Tok::Colon))) return seq.fail();
  if (!seq(parseResolvableSubtypeIndication(p, SubtypeEnd::Element, out.elementSubtype))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

}  // namespace

Outcome parseRecordTypeDefinition(Parser& p, const OwnName& typeName, syntax::TypeDefinition& out) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Record))) return seq.fail();
  std::vector<syntax::ElementDeclaration> elements;
  auto elementDeclaration = [&](Parser& p) {
    syntax::ElementDeclaration element{};
    const Outcome r = parseElementDeclaration(p, element);
    if (isOk(r)) elements.push_back(element);
    return r;
  };
  // A record declares at least one element. Without one, the "end" that follows "record" is
  // refused as a name and read with the record, so that the skip after the error begins past it
  // and does not take it for the end of what holds the record.
  const Outcome first = elementDeclaration(p);
  if (!seq(first)) {
    if (first == EmptyError && plainWordIs(p, "end")) advancePlain(p.s, 3);
    return seq.fail();
  }
  if (!seq(many(p, elementDeclaration))) return seq.fail();
  if (!seq(reservedKw(p, Kw::End))) return seq.fail();
  if (!seq(reservedKw(p, Kw::Record))) return seq.fail();
  if (!seq(parseClosingNameOf(p, typeName))) return seq.fail();
  out = syntax::Record{syntax::RecordType{p.arena->copyList(elements)}};
  return seq.ok();
}

}  // namespace corvane::parser
