#include "parser/statements/case_statement.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "parser/kernel/unhinted.h"
#include "parser/lexical/closers.h"
#include "parser/lexical/keyword_choices.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/labels.h"
#include "parser/lexical/with_span.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/recovery/broken_end.h"
#include "parser/recovery/enclosing_closer.h"
#include "parser/recovery/header_recovery.h"
#include "parser/recovery/recovery.h"
#include "parser/statements/choices.h"
#include "parser/statements/compound_statement.h"
#include "parser/statements/sequential_statement_list.h"
#include "parser/statements/statement_heads.h"
#include "syntax/arena.h"

namespace corvane::parser {

using syntax::Spanned;
using syntax::ProcessCase;

namespace {

Outcome arrow(Parser& p) { return symbol(p, Tok::Arrow); }

}  // namespace

Outcome parseCaseStatementAlternative(Parser& p, ProcessCase& out) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::When))) return seq.fail();
  // Broken choices cost the alternative nothing but their error: its statements read on after
  // the "=>".
  const Hints pending = seq.pending();
  auto choices = [&](Parser& q) { return parseChoiceList(q, out.choices); };
  if (!seq(recoverHeader<arrow>(p, pending, choices))) return seq.fail();
  if (!seq(parseSequentialStatements(p, StatementListEnd::EndOrWhen, out.statements))) return seq.fail();
  return seq.ok();
}

Outcome parseCaseAlternatives(Parser& p, syntax::List<Spanned<ProcessCase>>& out) {
  std::vector<Spanned<ProcessCase>> alternatives;
  // An "end" the fault broke apart, where the last alternative's statements ended, closes them.
  // The statements of an alternative that ended for a construct around the case statement end it
  // there too, but at a "when" of its own.
  auto end = [](Parser& q) {
    return atBrokenEnd(q) || (atYield(q) && !atKeyword(q, Kw::When)) ? q.okEmpty() : reservedKw(q, Kw::End);
  };
  auto alternative = [&](Parser& q) {
    const syntax::SourcePos start = sourcePos(q.s);
    ProcessCase value{};
    const Outcome r = parseCaseStatementAlternative(q, value);
    if (isOk(r)) alternatives.push_back({start, sourcePos(q.s), value});
    return r;
  };
  // A case statement has at least one alternative: "end" right after "is" is refused where a
  // "when" should stand, and stray text there expects "when" alone.
  if (isOk(lookAhead(p, end))) return reservedKw(p, Kw::When);
  bool first = true;
  auto endAfterFirst = [&](Parser& q) {
    return std::exchange(first, false) ? failWithoutTrace(q) : end(q);
  };
  // An alternative has no closing token of its own: the skip only stops before "when" or "end".
  const Outcome r = recoverList(p, endAfterFirst, alternative, failNoTermConsume, keywordEndOrWhen, OnStall::SkipToken);
  if (isOk(r)) out = p.arena->copyList(alternatives);
  return r;
}

Outcome parseCaseStatementBody(Parser& p, syntax::ProcessCaseStatement& out) {
  Seq seq(p);
  // A broken selector, or a missing "is", costs the statement nothing but its error.
  auto selector = [&](Parser& q) { return parseCaseHead(q, out.selector); };
  if (!seq(recoverHeader<reservedWord<Kw::Is>, reservedWord<Kw::When>>(p, Hints(), selector))) return seq.fail();
  if (!seq(parseCaseAlternatives(p, out.alternatives))) return seq.fail();
  return seq.ok();
}

Outcome parseCaseForm(Parser& p, const StatementStop& stop, const OwnName& label,
                      syntax::Opt<syntax::ProcessCaseStatement>& out) {
  out = {};
  Seq seq(p);
  bool matching = false;
  if (!seq(caseKeyword(p, matching))) return seq.fail();
  // A matching case statement ends with "end case?".
  const Outcome body =
      matching ? recoverCompoundStatement<Construct::MatchingCase>(p, stop, label, out, parseCaseStatementBody)
               : recoverCompoundStatement<Construct::Case>(p, stop, label, out, parseCaseStatementBody);
  if (!seq(body)) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
