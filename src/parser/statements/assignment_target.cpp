#include "parser/statements/assignment_target.h"

#include <vector>

#include "parser/expressions/storage_object.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/lists.h"
#include "parser/lexical/punctuation.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

Outcome parseAggregateTarget(Parser& p, syntax::AssignmentTarget& out) {
  Seq seq(p);
  if (!seq(symbol(p, Tok::LParen))) return seq.fail();
  std::vector<syntax::StorageObject> objects;
  if (!seq(commaList(p, objects, parseStorageObject))) return seq.fail();
  if (!seq(symbol(p, Tok::RParen))) return seq.fail();
  out = syntax::AggregateTarget{p.arena->copyList(objects)};
  return seq.ok();
}

// A storage object read by `object`: a name, or an external name.
Outcome parseNamedTarget(Parser& p, Outcome (*object)(Parser&, syntax::StorageObject&), syntax::AssignmentTarget& out) {
  syntax::StorageObject target;
  const Outcome r = object(p, target);
  if (isOk(r)) out = syntax::NamedTarget{target};
  return r;
}

// The target and then the symbol that tells what kind of assignment follows, as one unit.
Outcome parseHead(Parser& p, Tok assignmentSymbol, syntax::AssignmentTarget& out) {
  return attempt(p, [&](Parser& p) {
    Seq seq(p);
    if (!seq(parseAssignmentTarget(p, out))) return seq.fail();
    if (!seq(tokenLexeme(p, token(assignmentSymbol)))) return seq.fail();
    return seq.ok();
  });
}

// The signal and the variable assignment forms of a statement read its target at the same place
// one after the other, and so do the statement-start tests of recovery: the last read is kept and
// replayed (outcome, state, error or hints, value). A read depends only on its place and nesting
// depth (targets stand only in statements, never inside an expression's memo), and records no error.
struct LastTarget {
  uint64_t parser = 0;  // Parser::id of the parse it belongs to; 0: nothing kept
  uint32_t off = 0;
  uint32_t depth = 0;
  Outcome res = EmptyError;
  State end;
  Err err;
  Hints hints;
  syntax::AssignmentTarget value;
};

thread_local LastTarget lastTarget;

Outcome readAssignmentTarget(Parser& p, syntax::AssignmentTarget& out) {
  // Only an external name begins with "<<"; elsewhere it is not tried, so that it adds nothing
  // to what the errors of other statements expect.
  if (p.text.substr(p.s.off, 2) == "<<") return parseNamedTarget(p, parseExternalStorageObject, out);
  return alt(
      p, [&](Parser& p) { return parseAggregateTarget(p, out); },
      [&](Parser& p) { return parseNamedTarget(p, parseStorageObject, out); });
}

}  // namespace

Outcome parseAssignmentTarget(Parser& p, syntax::AssignmentTarget& out) {
  LastTarget& last = lastTarget;
  if (last.parser == p.id && last.off == p.s.off && last.depth == p.depth) {
    p.s = last.end;
    restoreLeft(p, last.res, last.err, last.hints);
    if (isOk(last.res)) out = last.value;
    return last.res;
  }
  const uint32_t off = p.s.off;
  const Outcome r = readAssignmentTarget(p, out);
  last.parser = p.id;
  last.off = off;
  last.depth = p.depth;
  last.res = r;
  last.end = p.s;
  keepLeft(p, r, last.err, last.hints);
  if (isOk(r)) last.value = out;
  return r;
}

Outcome parseSignalAssignmentHead(Parser& p, syntax::AssignmentTarget& out) { return parseHead(p, Tok::LessEqual, out); }

Outcome parseVariableAssignmentHead(Parser& p, syntax::AssignmentTarget& out) { return parseHead(p, Tok::ColonEqual, out); }

}  // namespace corvane::parser
