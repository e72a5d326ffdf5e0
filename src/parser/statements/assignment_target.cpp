#include "parser/statements/assignment_target.h"

#include <vector>

#include "parser/expressions/storage_object.h"
#include "parser/kernel/unhinted.h"
#include "parser/lexical/lexeme_bounds.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/lists.h"
#include "parser/lexical/punctuation.h"
#include "parser/statements/choices.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

// Choices "=>" storage object: an element of an aggregate target named by its choices
// (`(a => x, b => y)`); the tree keeps the object.
Outcome parseNamedTargetElement(Parser& p, syntax::StorageObject& out) {
  Seq seq(p);
  syntax::List<syntax::CaseMatch> choices;
  if (!seq(parseChoiceList(p, choices))) return seq.fail();
  if (choices.empty()) return failWithoutTrace(p);
  if (!seq(lexemeToken(p, Tok::Arrow)) || !seq(parseStorageObject(p, out))) return seq.fail();
  return seq.ok();
}

bool atChoiceEnd(const Parser& p) {
  return tokenAt(p.text, p.s.off, Tok::Arrow) || (!p.atEnd() && (p.peek() == '|' || p.peek() == '!'));
}

// One element of an aggregate target: a storage object, or one named by its choices. The choices
// are read where the storage object is followed by "=>" or a choice's bar (the element is then a
// named one), or where it fails: then its own error stands when the choices fail too, so plain
// targets keep their errors.
Outcome parseAggregateTargetElement(Parser& p, syntax::StorageObject& out) {
  const State start = p.s;
  const Outcome plain = parseStorageObject(p, out);
  if (isOk(plain)) {
    if (!atChoiceEnd(p)) return plain;
    p.s = start;
    return parseNamedTargetElement(p, out);
  }
  if (plain != EmptyError) return plain;
  const Err plainError = p.err;
  const Outcome named = attempt(p, [&](Parser& q) { return parseNamedTargetElement(q, out); });
  if (isOk(named)) return named;
  p.s = start;
  p.err = plainError;
  return plain;
}

Outcome parseAggregateTarget(Parser& p, syntax::AssignmentTarget& out) {
  Seq seq(p);
  if (!seq(symbol(p, Tok::LParen))) return seq.fail();
  std::vector<syntax::StorageObject> objects;
  if (!seq(commaList(p, objects, parseAggregateTargetElement))) return seq.fail();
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
  if (!p.atEnd() && p.peek() == '"') {
    const Outcome r = parseNamedTarget(p, parseOperatorPrefixedStorageObject, out);
    if (r != EmptyError) return r;
  }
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
