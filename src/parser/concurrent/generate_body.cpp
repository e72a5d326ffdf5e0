/*
 * Reads the inside of a generate statement: declarations, an optional "begin", the statements and
 * the body's own closer if there is one. The word that ends the statements is chosen by the
 * caller, so one routine serves single bodies and branches alike.
 */
#include "parser/concurrent/generate_body.h"

#include <vector>

#include "parser/declarations/declarative_item.h"
#include "parser/kernel/unhinted.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/with_span.h"
#include "parser/recovery/open_constructs.h"
#include "syntax/arena.h"

namespace corvane::parser {

using namespace syntax;

Outcome parseGenerateDeclarativePart(Parser& p, ArchDeclarativePart& out) {
  const SourcePos start = sourcePos(p.s);
  std::vector<Spanned<ArchDecl>> declarations;
  const Outcome r = many(p, [&](Parser& q) {
    const SourcePos itemStart = sourcePos(q.s);
    Opt<ArchDecl> declaration;
    const Outcome item = parseArchitectureDeclarativeItem(q, declaration);
    // An item whose own recovery dropped it succeeds with `declaration` unset: nothing is stored,
    // and the loop goes on behind it.
    if (isOk(item) && declaration) declarations.push_back({itemStart, sourcePos(q.s), *declaration});
    return item;
  });
  if (!isOk(r)) return r;
  out = {start, sourcePos(p.s), p.arena->copyList(declarations)};
  return r;
}

Outcome parseGenerateStatementBody(Parser& p, ConcurrentListEnd end, const OwnName& alternative, GenerateBody& out) {
  Seq seq(p);
  if (!seq(parseGenerateDeclarativePart(p, out.bodyDecls))) return seq.fail();
  if (!seq(optionalKw(p, Kw::Begin))) return seq.fail();
  {
    // The braces limit `open` to the statements: a generate closer counts as awaited while they
    // are read, and no longer when the body's own "end" is tried.
    const ClosersOpen open(p, closerBit(Construct::Generate));
    if (!seq(parseConcurrentStatementPart(p, end, out.bodyStatements))) return seq.fail();
  }
  // For "end generate g;" the word after "end" is neither a name nor ";", so the closer is given
  // up as a whole and "end" stays for the statement's own closer.
  if (!seq(unhinted(p, [&](Parser& q) {
        Seq closer(q);
        if (!closer(reservedKw(q, Kw::End)) || !closer(parseClosingNameOf(q, alternative)) ||
            !closer(symSemicolonTerm(q)))
          return closer.fail();
        return closer.ok();
      })))
    return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
