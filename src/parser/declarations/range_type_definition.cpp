/*
 * Reads a range definition in sequence: "range", the range itself, then a units block that may be
 * missing. Secondary units gather in a vector and reach the parser's arena as one list after the
 * block's closing name is read. The caller's definition is set last, so a failure on the way
 * leaves it as it was.
 */
#include "parser/declarations/range_type_definition.h"

#include <string_view>
#include <vector>

#include "parser/expressions/ranges.h"
#include "parser/lexical/abstract_literal.h"
#include "parser/lexical/based_literal.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/runs.h"
#include "parser/lexical/space_consumer.h"
#include "parser/lexical/punctuation.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

// secondary "=" [number] unit; the number is dropped, so "ps = fs" is accepted too. The number
// is an integer, decimal or based, with an optional exponent ("2E1", "10#1#E1").
Outcome parseSecondaryUnitDeclaration(Parser& p, syntax::UnitDecl& out) {
  Seq seq(p);
  if (!seq(parseUnitDeclName(p, out.secondaryUnit))) return seq.fail();
  // Kept because a base looks like a plain number until its "#" or ":" is seen: for "16#A#", "16"
  // is read first, then the whole literal again from its "1".
  const State atNumber = p.s;
  std::string_view number;
  if (!seq(numericCharLexeme(p, number))) return seq.fail();
  bool real = false;
  if (!number.empty() && !p.atEnd() && (p.peek() == '#' || p.peek() == ':')) {
    p.s = atNumber;
    BasedLiteralPieces based;
    if (!seq(basedNumberPart(p, based))) return seq.fail();
    real = based.isReal();
  }
  // An exponent is tried only after a number; in "x = e1" the word e1 is the unit's name.
  if (!number.empty()) {
    int64_t exponent = 0;
    if (!seq(optional(p, [&](Parser& q) { return scanExponent(q, exponent, !real); }))) return seq.fail();
  }
  if (!seq(spaceConsumer(p))) return seq.fail();
  if (!seq(parseIdentifier(p, out.baseUnit))) return seq.fail();
  return seq.ok();
}

Outcome parseUnitsBlock(Parser& p, const OwnName& typeName, syntax::UnitsDecl& out) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Units))) return seq.fail();
  if (!seq(parseIdentifier(p, out.primaryUnit))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  std::vector<syntax::UnitDecl> secondary;
  const Outcome units = many(p, [&](Parser& p) {
    Seq unit(p);
    syntax::UnitDecl decl;
    if (!unit(parseSecondaryUnitDeclaration(p, decl))) return unit.fail();
    if (!unit(symSemicolonTerm(p))) return unit.fail();
    // Added only once its ";" is read, so a declaration that breaks off leaves no entry.
    secondary.push_back(decl);
    return unit.ok();
  });
  if (!seq(units)) return seq.fail();
  if (!seq(reservedKw(p, Kw::End))) return seq.fail();
  if (!seq(reservedKw(p, Kw::Units))) return seq.fail();
  if (!seq(parseClosingNameOf(p, typeName))) return seq.fail();
  out.secondaryUnits = p.arena->copyList(secondary);
  return seq.ok();
}

}  // namespace

Outcome parsePhysicalUnits(Parser& p, const OwnName& typeName, const syntax::UnitsDecl*& out) {
  // Cleared first, so that a missing block and a broken one both leave nullptr; the node is made
  // only from a block read to its end.
  out = nullptr;
  return optional(p, [&](Parser& p) {
    syntax::UnitsDecl block;
    const Outcome r = parseUnitsBlock(p, typeName, block);
    if (isOk(r)) out = p.arena->make<syntax::UnitsDecl>(block);
    return r;
  });
}

Outcome parseRangeTypeDefinition(Parser& p, const OwnName& typeName, syntax::TypeDefinition& out) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Range))) return seq.fail();
  syntax::RangeDefinition definition{};
  if (!seq(parseTypeRange(p, definition.range))) return seq.fail();
  if (!seq(parsePhysicalUnits(p, typeName, definition.units))) return seq.fail();
  out = syntax::RangePrimType{definition};
  return seq.ok();
}

}  // namespace corvane::parser
