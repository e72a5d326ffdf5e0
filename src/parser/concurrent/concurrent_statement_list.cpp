#include "parser/concurrent/concurrent_statement_list.h"

#include <vector>

#include "parser/lexical/keyword_choices.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/lexeme_bounds.h"
#include "parser/lexical/symbol_lexemes.h"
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

// The words a label's ":" stands before where a statement needs its label.
constexpr Kw kLabelledWords[] = {Kw::If,     Kw::For,       Kw::Case,          Kw::Block,
                                 Kw::Entity, Kw::Component, Kw::Configuration, Kw::Process};

// Whether a ":" stands here before such a word: the statement's label is lost. Never consumes.
bool lostLabelHere(Parser& p) {
  const State at = p.s;
  const Err err = p.err;
  size_t chosen = 0;
  const bool lost = !tokenAt(p.text, p.s.off, Tok::ColonEqual) &&
                    isOk(symbol(p, Tok::Colon)) && isOk(keywordChoice(p, kLabelledWords, chosen));
  p.s = at;
  p.err = err;
  return lost;
}

// A statement whose label is lost before its ":" (whose error, with the hints `pending`, is
// recorded): read as if the label stood there, so that its own "end" closes it. The tree keeps
// it not, since nothing could name it.
Outcome parseStatementWithLostLabel(Parser& p, const Hints& pending) {
  addHints(p.err, pending);
  p.record(p.err);
  const syntax::SourcePos at = sourcePos(p.s);
  const syntax::Spanned<std::string_view> label{at, at, std::string_view()};
  syntax::Opt<syntax::ArchConcurrentStatement> dropped;
  Seq seq(p);
  if (!seq(symbol(p, Tok::Colon))) return seq.fail();
  if (!seq(parseLabelledConcurrentStatement(p, label, dropped))) return seq.fail();
  return seq.ok();
}

}  // namespace

Outcome parseConcurrentStatementList(Parser& p, ConcurrentListEnd end,
                                 syntax::List<syntax::Spanned<syntax::ArchConcurrentStatement>>& out) {
  std::vector<syntax::Spanned<syntax::ArchConcurrentStatement>> statements;
  auto endTest = [end](Parser& q) { return listEnd(q, end); };
  auto located = [&](Parser& q) {
    const syntax::SourcePos start = sourcePos(q.s);
    const Hints expectedEnd = q.h;
    syntax::Opt<syntax::ArchConcurrentStatement> statement;
    const Outcome r = parseConcurrentStatement(q, statement);
    if (isOk(r) && statement) statements.push_back({start, sourcePos(q.s), *statement});
    if (r == EmptyError && q.err.at.off == q.s.off && lostLabelHere(q)) return parseStatementWithLostLabel(q, expectedEnd);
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
