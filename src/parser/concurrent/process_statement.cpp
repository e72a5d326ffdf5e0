/*
 * Reads a process statement from its keyword to its closer in three nested layers: the body up to
 * "end", the closer checked against the label, and recovery around both. The layers share the
 * parser's position and fill one node, each stopping at the first part that fails.
 */
#include "parser/concurrent/process_statement.h"

#include "parser/concurrent/process_statement_head.h"
#include "parser/lexical/closers.h"
#include "parser/statements/sequential_statement_list.h"
#include "parser/recovery/missing_begin.h"
#include "parser/recovery/broken_end.h"
#include "parser/recovery/open_constructs.h"

namespace corvane::parser {

Outcome parseProcessStatementBody(Parser& p, syntax::Process& out) {
  Seq seq(p);
  if (!seq(parseProcessStatementHead(p, out))) return seq.fail();
  if (!seq(beginOfStatements(p))) return seq.fail();
  // Must be a named local: it lives until this function returns and so covers the statement list,
  // and "begin" has already been read when it starts.
  const ClosedBy closing(p, Construct::Process);
  if (!seq(parseSequentialStatements(p, StatementListEnd::End, out.processStatements))) return seq.fail();
  return seq.ok();
}

Outcome parseProcessStatementRest(Parser& p, const OwnName& label, syntax::Process& out) {
  // Computed before the body is read, because p.s.off moves on with the input and the closer needs
  // the value for the start.
  const uint32_t begun = begunBefore(p.text, p.s.off);
  Seq seq(p);
  if (!seq(parseProcessStatementBody(p, out))) return seq.fail();
  if (!seq(closeStatement(p, Construct::Process, label, begun))) return seq.fail();
  return seq.ok();
}

Outcome parseProcessStatement(Parser& p, Recognizer stop, const OwnName& label, syntax::Opt<syntax::Process>& out) {
  return recoverAfterKeywordThrough(
      p, Kw::Process, parseEndStatementFor<Construct::Process>, stop, out,
      [&](Parser& q, syntax::Process& node) { return parseProcessStatementRest(q, label, node); });
}

}  // namespace corvane::parser
