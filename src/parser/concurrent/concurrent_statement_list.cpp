#include "parser/concurrent/concurrent_statement_list.h"

#include <vector>

#include "parser/lexical/keyword_choices.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/with_span.h"
#include "parser/recovery/recovery.h"
#include "parser/concurrent/concurrent_statement.h"
#include "parser/concurrent/concurrent_statement_start.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

Outcome listEnd(Parser& p, ConcurrentListEnd end) {
  if (end == ConcurrentListEnd::End) return reservedKw(p, Kw::End);
  static constexpr Kw kWords[] = {Kw::When, Kw::End, Kw::Elsif, Kw::Else};
  size_t chosen = 0;
  return keywordChoice(p, kWords, chosen);
}

}  // namespace

Outcome parseConcurrentStatementList(Parser& p, ConcurrentListEnd end,
                                 syntax::List<syntax::Spanned<syntax::ArchConcurrentStatement>>& out) {
  std::vector<syntax::Spanned<syntax::ArchConcurrentStatement>> statements;
  auto endTest = [end](Parser& q) { return listEnd(q, end); };
  auto located = [&](Parser& q) {
    const syntax::SourcePos start = sourcePos(q.s);
    syntax::Opt<syntax::ArchConcurrentStatement> statement;
    const Outcome r = parseConcurrentStatement(q, statement);
    if (isOk(r) && statement) statements.push_back({start, sourcePos(q.s), *statement});
    return r;
  };
  const Outcome r = recoverList(p, endTest, located, symSemicolonTerm, parseConcurrentStatementStart, OnStall::SkipToken);
  if (isOk(r)) out = p.arena->copyList(statements);
  return r;
}

Outcome parseConcurrentStatementPart(Parser& p, ConcurrentListEnd end, syntax::ConcurrentStatementPart& out) {
  return withSpan(p, out, [end](Parser& q, syntax::List<syntax::Spanned<syntax::ArchConcurrentStatement>>& list) {
    return parseConcurrentStatementList(q, end, list);
  });
}

}  // namespace corvane::parser
