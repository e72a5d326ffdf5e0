/*
 * One template reads the rest of both statements straight into the caller's node, after the caller
 * has consumed "next" or "exit".
 */
#include "parser/statements/loop_control.h"

#include "parser/lexical/identifiers.h"
#include "parser/lexical/lexeme.h"
#include "parser/statements/keyword_clause.h"

namespace corvane::parser {
namespace {

// Next and exit share their form and their fields.
template <class Node>
Outcome parseLoopControl(Parser& p, Node& out) {
  Seq seq(p);
  if (!seq(parseOptionalName(p, out.loopLabel))) return seq.fail();
  if (!seq(parseKeywordClause(p, Kw::When, out.condition))) return seq.fail();
  // In "exit;" nothing is consumed before this point, so a missing ";" there fails without
  // consuming.
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

}  // namespace

Outcome parseNextStatement(Parser& p, syntax::Next& out) { return parseLoopControl(p, out); }

Outcome parseExitStatement(Parser& p, syntax::Exit& out) { return parseLoopControl(p, out); }

}  // namespace corvane::parser
