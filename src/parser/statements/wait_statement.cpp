/*
 * Reads what follows "wait" by running one parser per optional clause over the same input, each
 * filling its own field of the `Wait` node; the full statement is the clauses and then the ";".
 */
#include "parser/statements/wait_statement.h"

#include <vector>

#include "parser/expressions/name_suffixes.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/lists.h"
#include "parser/statements/keyword_clause.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

// ["on" name {"," name}]
Outcome parseSensitivityClause(Parser& p, syntax::Opt<syntax::List<syntax::Name>>& out) {
  // Cleared first, so that without "on" the node holds no list, whatever it held before.
  out = {};
  return optional(p, [&](Parser& p) {
    Seq seq(p);
    if (!seq(reservedKw(p, Kw::On))) return seq.fail();
    std::vector<syntax::Name> names;
    if (!seq(nonEmptyCommaList(p, names, parseName))) return seq.fail();
    // `names` dies with this call, so the tree gets a copy in the arena.
    out = p.arena->copyList(names);
    return seq.ok();
  });
}

}  // namespace

Outcome parseWaitClauses(Parser& p, syntax::Wait& out) {
  Seq seq(p);
  // The calls fix the clause order: in "wait until c on s;" the turn of "on" is past once "until"
  // is read, and the ";" fails at "on".
  if (!seq(parseSensitivityClause(p, out.sensitivity))) return seq.fail();
  if (!seq(parseKeywordClause(p, Kw::Until, out.condition))) return seq.fail();
  if (!seq(parseKeywordClause(p, Kw::For, out.timeout))) return seq.fail();
  return seq.ok();
}

Outcome parseWaitStatement(Parser& p, syntax::Wait& out) {
  Seq seq(p);
  if (!seq(parseWaitClauses(p, out))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
