/*
 * Reads the line that closes a construct: "end", the keywords keywordPart selects, an optional
 * name and ";". parseEndKeywords is the common start of both full forms, which differ in the name:
 * parseEndStatement only reads it, while parseEndStatementOf has it checked against the
 * construct's own. Each step runs only if the one before it succeeded.
 */
#include "parser/lexical/closers.h"

#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_choices.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/lexeme.h"

namespace corvane::parser {
namespace {

// Run as an optional part, yet once "package" is read "body" must follow: "end package;" fails for
// a package body.
Outcome packageBody(Parser& p) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Package))) return seq.fail();
  if (!seq(reservedKw(p, Kw::Body))) return seq.fail();
  return seq.ok();
}

Outcome keywordPart(Parser& p, Construct c) {
  switch (c) {
    // "case?" closes a matching case statement alone: after a plain one, its "?" is refused.
    case Construct::Case: return reservedKw(p, Kw::Case);
    case Construct::MatchingCase: return matchingCaseKeyword(p);
    case Construct::If: return reservedKw(p, Kw::If);
    case Construct::Loop: return reservedKw(p, Kw::Loop);
    // The flag stays local, so the caller does not learn whether "postponed" was written.
    case Construct::Process: {
      Seq seq(p);
      bool postponed = false;
      if (!seq(wordKw(p, Kw::Postponed, postponed))) return seq.fail();
      if (!seq(reservedKw(p, Kw::Process))) return seq.fail();
      return seq.ok();
    }
    case Construct::Block: return reservedKw(p, Kw::Block);
    case Construct::Generate: return reservedKw(p, Kw::Generate);
    case Construct::Component: return reservedKw(p, Kw::Component);
    // From here on the keywords may be left out: "end;" closes an entity but not a block.
    case Construct::Entity: return optionalKw(p, Kw::Entity);
    case Construct::Architecture: return optionalKw(p, Kw::Architecture);
    case Construct::PackageBody: return optional(p, packageBody);
    case Construct::Package: return optionalKw(p, Kw::Package);
    case Construct::Context: return optionalKw(p, Kw::Context);
  }
  // Each enumerator returns above, so a new Construct needs its own case or its keyword goes
  // unread.
  return p.okEmpty();
}

}  // namespace

Outcome parseEndKeywords(Parser& p, Construct c) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::End))) return seq.fail();
  if (!seq(keywordPart(p, c))) return seq.fail();
  return seq.ok();
}

Outcome parseEndStatement(Parser& p, Construct c) {
  Seq seq(p);
  if (!seq(parseEndKeywords(p, c))) return seq.fail();
  if (!seq(parseClosingName(p))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

Outcome parseEndStatementOf(Parser& p, Construct c, const OwnName& own, syntax::EndName* written) {
  Seq seq(p);
  if (!seq(parseEndKeywords(p, c))) return seq.fail();
  // A differing name is recorded as an error but the step still succeeds, so the ";" is read as
  // usual.
  if (!seq(parseClosingNameOf(p, own, written))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
