#include "parser/statements/assignment_target.h"

#include <vector>

#include "parser/expressions/storage_object.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/lists.h"
#include "parser/lexical/tokens.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

Res parseAggregateTarget(Parser& p, syntax::LVar& out) {
  Seq seq(p);
  if (!seq(symbol(p, Tok::LParen))) return seq.fail();
  std::vector<syntax::StorageObject> objects;
  if (!seq(commaList(p, objects, parseStorageObject))) return seq.fail();
  if (!seq(symbol(p, Tok::RParen))) return seq.fail();
  out = syntax::LVarAggregate{p.arena->copyList(objects)};
  return seq.ok();
}

Res parseNamedTarget(Parser& p, syntax::LVar& out) {
  syntax::StorageObject object;
  const Res r = parseStorageObject(p, object);
  if (isOk(r)) out = syntax::LVarStandard{object};
  return r;
}

// The target and then the symbol that tells what kind of assignment follows, as one unit.
Res parseHead(Parser& p, Tok assignmentSymbol, syntax::LVar& out) {
  return attempt(p, [&](Parser& p) {
    Seq seq(p);
    if (!seq(parseAssignmentTarget(p, out))) return seq.fail();
    if (!seq(tokenLexeme(p, token(assignmentSymbol)))) return seq.fail();
    return seq.ok();
  });
}

}  // namespace

Res parseAssignmentTarget(Parser& p, syntax::LVar& out) {
  return alt(
      p, [&](Parser& p) { return parseAggregateTarget(p, out); },
      [&](Parser& p) { return parseNamedTarget(p, out); });
}

Res parseSignalAssignmentHead(Parser& p, syntax::LVar& out) { return parseHead(p, Tok::LessEqual, out); }

Res parseVariableAssignmentHead(Parser& p, syntax::LVar& out) { return parseHead(p, Tok::ColonEqual, out); }

}  // namespace corvane::parser
