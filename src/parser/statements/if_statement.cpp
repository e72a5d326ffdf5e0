/*
 * Reads a sequential if statement as a chain of branches, each a condition with its "then" and a
 * statement list, and an optional "else" after them. The form commits on "if" and gives the body
 * to the compound-statement recovery, which also reads the closer. Each statement list stops at
 * the word that begins the next part, so the steps can follow one another directly.
 */
#include "parser/statements/if_statement.h"

#include <vector>

#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/with_span.h"
#include "parser/recovery/header_recovery.h"
#include "parser/statements/compound_statement.h"
#include "parser/statements/elsif_heads.h"
#include "parser/statements/sequential_statement_list.h"
#include "parser/statements/statement_heads.h"
#include "syntax/arena.h"

namespace corvane::parser {

using syntax::Spanned;
using syntax::ProcessIf;

namespace {

// A branch's condition (read by `condition`) and its "then", then its statements up to "end",
// "elsif" or "else". A broken condition costs the branch nothing but its error, which names what
// the word before it left `pending`.
template <class Condition>
Outcome parseConditionalBranch(Parser& p, const Hints& pending, Condition&& condition, syntax::StatementList& out) {
  Seq seq(p);
  if (!seq(recoverHeader<reservedWord<Kw::Then>>(p, pending, condition))) return seq.fail();
  if (!seq(parseSequentialStatements(p, StatementListEnd::EndElsifElse, out))) return seq.fail();
  return seq.ok();
}

// Zero or more elsif branches; ends, consuming nothing more, where "elsif" is not next.
Outcome parseElsifBranches(Parser& p, syntax::List<Spanned<ProcessIf>>& out) {
  std::vector<Spanned<ProcessIf>> branches;
  // The loop ends well only where a round fails without consuming, which is the missing "elsif".
  // Once that word is read, a failure counts as consumed and fails the whole list of branches.
  const Outcome r = many(p, [&](Parser& q) {
    const syntax::SourcePos start = sourcePos(q.s);
    Seq seq(q);
    ProcessIf branch{};
    if (!seq(reservedKw(q, Kw::Elsif))) return seq.fail();
    auto condition = [&](Parser& r) { return parseIfCondition(r, branch.condition); };
    if (!seq(parseConditionalBranch(q, seq.pending(), condition, branch.statements))) return seq.fail();
    branches.push_back({start, sourcePos(q.s), branch});
    return seq.ok();
  });
  if (isOk(r)) out = p.arena->copyList(branches);
  return r;
}

}  // namespace

Outcome parseIfStatementBody(Parser& p, syntax::IfStatement& out) {
  const syntax::SourcePos start = sourcePos(p.s);
  Seq seq(p);
  ProcessIf first{};
  auto condition = [&](Parser& q) { return parseIfCondition(q, first.condition); };
  // "if" was read by the caller's sequence, so there are no pending hints to pass, unlike in an
  // elsif branch.
  if (!seq(parseConditionalBranch(p, Hints(), condition, first.statements))) return seq.fail();
  out.ifBranch = {start, sourcePos(p.s), first};
  if (!seq(parseElsifBranches(p, out.elsifBranches))) return seq.fail();
  if (!seq(parseElseBranch(p, out.elseStatements))) return seq.fail();
  return seq.ok();
}

Outcome parseElseBranch(Parser& p, syntax::Opt<syntax::StatementList>& out) {
  out = {};
  Seq seq(p);
  bool present = false;
  if (!seq(optionalKw(p, Kw::Else, &present))) return seq.fail();
  // `out` stays unset here, while an "else" with no statements sets it to an empty list, so the
  // two cases remain distinct in the tree.
  if (!present) return seq.ok();
  syntax::StatementList statements;
  if (!seq(parseSequentialStatements(p, StatementListEnd::End, statements))) return seq.fail();
  out = statements;
  return seq.ok();
}

Outcome parseIfForm(Parser& p, const StatementStop& stop, const OwnName& label, syntax::Opt<syntax::IfStatement>& out) {
  out = {};
  Seq seq(p);
  // Read outside the recovering item, so that text without "if" fails without consuming and the
  // caller can try another statement form.
  if (!seq(reservedKw(p, Kw::If))) return seq.fail();
  if (!seq(recoverCompoundStatement<Construct::If>(p, stop, label, out, parseIfStatementBody))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
