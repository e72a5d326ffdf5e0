#include "parser/kernel/small_vector.h"
#include "parser/statements/sequential_statement_list.h"

#include <string_view>
#include <vector>

#include "parser/lexical/identifiers.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/with_span.h"
#include "parser/lexical/space_consumer.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/recovery/broken_end.h"
#include "parser/recovery/broken_loop_header.h"
#include "parser/recovery/enclosing_closer.h"
#include "parser/recovery/open_constructs.h"
#include "parser/recovery/recovery.h"
#include "parser/statements/loop_statements.h"
#include "parser/statements/sequential_statement.h"
#include "parser/statements/statement_label.h"
#include "syntax/arena.h"

namespace corvane::parser {

using syntax::Spanned;
using syntax::Opt;
using syntax::OptionallyLabelled;
using syntax::SequentialStatement;

Outcome parseLabelledSequentialStatement(Parser& p, const StatementStop& stop,
                                     Opt<OptionallyLabelled<SequentialStatement>>& out) {
  out = {};
  const syntax::SourcePos start = sourcePos(p.s);
  const uint32_t startOff = p.s.off;
  Spanned<Opt<std::string_view>> label{start, start, {}};
  std::string_view name;
  bool labelled = false;
  Seq seq(p);
  if (!seq(optional(p, [&](Parser& q) { return parseStatementLabel(q, name); }, &labelled))) return seq.fail();
  if (labelled) label = {start, sourcePos(p.s), name};
  Opt<SequentialStatement> statement;
  if (!seq(parseSequentialStatement(p, stop, labelled ? OwnName(name) : ownNameOfUnlabelled(p, startOff), statement))) return seq.fail();
  if (statement) out = OptionallyLabelled<SequentialStatement>{label, *statement};
  return seq.ok();
}

Outcome parseSequentialStatements(Parser& p, StatementListEnd end, syntax::StatementList& out) {
  NestingGuard guard(p);
  if (guard.tooDeep()) return guard.fail();
  const StatementStop stop{end};
  SmallVector<Spanned<OptionallyLabelled<SequentialStatement>>, 4> statements;
  auto terminator = [end](Parser& q) {
    return atBrokenEnd(q) || atYield(q) ? q.okEmpty() : statementListEnd(q, end);
  };
  const ClosersOpen branch(p, end == StatementListEnd::EndElsifElse ? kElsifElseBit
                              : end == StatementListEnd::EndOrWhen  ? kWhenBit
                                                                    : 0);
  const uint64_t openersSkippedBefore = p.openersSkipped;
  auto statement = [&](Parser& q) {
    const syntax::SourcePos start = sourcePos(q.s);
    const State at = q.s;
    Opt<OptionallyLabelled<SequentialStatement>> value;
    const Outcome r = parseLabelledSequentialStatement(q, stop, value);
    if (isOk(r) && value) statements.push_back({start, sourcePos(q.s), *value});
    if (isOk(r)) return r;
    // The error as the list records it: one that consumed nothing also names what the list's end
    // expected there.
    auto listError = [&] {
      Err e = q.err;
      if (r != EmptyError) return e;
      const State failedAt = q.s;
      lookAhead(q, [end](Parser& x) { return statementListEnd(x, end); });
      q.s = at;
      hintFailure(q, at);
      addHints(e, q.h);
      q.s = failedAt;
      return e;
    };
    // A branch word of a construct around the list ends it for that construct (not where a skip
    // in the list passed a word that opens a construct: the word may be that one's).
    if (r == EmptyError && q.s.off == at.off && q.openersSkipped == openersSkippedBefore && atEnclosingCloser(q)) {
      yieldHere(q, listError());
      return q.okEmpty();
    }
    // A loop whose header broke: its body is read on after the "loop" that ends its line, and its
    // own closer closes it.
    if (const uint32_t bodyAt = q.nestingLimitHit ? 0 : brokenLoopHeaderEnd(q.text, at.off); bodyAt > q.s.off) {
      q.record(listError());
      q.s = at;
      advance(q.s, q.text, bodyAt - at.off);
      if (spaceConsumer(q) == ConsumedError) return ConsumedError;
      syntax::Loop loop{};
      const Outcome body = parseLoopBody(q, OwnName(std::string_view()), loop.statements);
      if (!isOk(body)) return ConsumedError;
      statements.push_back({start, sourcePos(q.s), OptionallyLabelled<SequentialStatement>{
                                                      {start, start, {}}, SequentialStatement(syntax::SequentialLoop{loop})}});
      return ConsumedOk;
    }
    // An "end" the fault broke apart closes the list: its error is recorded once.
    const State failedAt = q.s;
    q.s = at;
    if (!markBrokenEndHere(q, end == StatementListEnd::EndOfBody)) {
      q.s = failedAt;
      return r;
    }
    q.record(listError());
    return q.okEmpty();
  };
  const Outcome r = recoverList(p, terminator, statement, symSemicolonTerm, stop, OnStall::SkipToken);
  if (isOk(r)) out = p.arena->copyList(statements);
  return r;
}

}  // namespace corvane::parser
