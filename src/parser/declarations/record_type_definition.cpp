#include "parser/declarations/record_type_definition.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "parser/declarations/subtype_indication.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_choices.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/lists.h"
#include "parser/lexical/plain_word.h"
#include "parser/lexical/punctuation.h"
#include "parser/recovery/items_until_end.h"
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

Outcome endWord(Parser& p) { return reservedKw(p, Kw::End); }

// No element declaration holds one of these.
constexpr std::array kNoElementWords = {Kw::Begin,   Kw::Signal,    Kw::Constant, Kw::Variable, Kw::Type,
                                        Kw::Subtype, Kw::Function,  Kw::Procedure, Kw::Pure,    Kw::Impure,
                                        Kw::Component, Kw::Alias,   Kw::Attribute, Kw::File,    Kw::Shared,
                                        Kw::Process, Kw::Entity,    Kw::Architecture, Kw::Package};

Outcome noElementWord(Parser& p) {
  size_t chosen = 0;
  return keywordChoice(p, kNoElementWords, chosen);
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
  if (plainWordIs(p, "end")) {
    seq(elementDeclaration(p));
    advancePlain(p.s, 3);
    return seq.fail();
  }
  // A fault in an element costs the record nothing.
  if (!seq(recoverItemsUntilEnd(p, FirstItem::Required, seq.pending(), elementDeclaration, symSemicolonTerm, endWord,
                                noElementWord)))
    return seq.fail();
  if (!seq(reservedKw(p, Kw::End))) return seq.fail();
  if (!seq(reservedKw(p, Kw::Record))) return seq.fail();
  if (!seq(parseClosingNameOf(p, typeName))) return seq.fail();
  out = syntax::Record{syntax::RecordType{p.arena->copyList(elements)}};
  return seq.ok();
}

}  // namespace corvane::parser
