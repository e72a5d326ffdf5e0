/*
 * Reads a block statement in nested layers: the statement function adds recovery around the rest,
 * and the rest reads the head, the statements and the closer. All layers fill the same Block node,
 * and the label travels down to be compared with the name after "end block".
 */
#include "parser/concurrent/block_statement.h"

#include "parser/declarations/block_header.h"
#include "parser/expressions/expression.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/punctuation.h"
#include "parser/lexical/closers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/with_span.h"
#include "parser/declarations/architecture_declarative_part.h"
#include "parser/recovery/committed_construct.h"
#include "parser/concurrent/concurrent_statement_list.h"
#include "parser/concurrent/concurrent_statement_start.h"
#include "parser/recovery/missing_begin.h"
#include "parser/recovery/open_constructs.h"

namespace corvane::parser {

using namespace syntax;

namespace {

// A guarded block's "(" guard condition ")": read and dropped.
Outcome parseOptionalGuard(Parser& p) {
  return optional(p, [](Parser& p) {
    // The guard is parsed in full so that its syntax is still checked, but the expression stays in
    // this local and no field of the Block tells that it was there.
    const Expression* dropped = nullptr;
    Seq seq(p);
    if (!seq(parseOpenParenExpression(p, dropped))) return seq.fail();
    if (!seq(symbol(p, Tok::RParen))) return seq.fail();
    return seq.ok();
  });
}

}  // namespace

Outcome parseBlockHead(Parser& p, Block& out) {
  Seq seq(p);
  if (!seq(parseOptionalGuard(p))) return seq.fail();
  if (!seq(optionalKw(p, Kw::Is))) return seq.fail();
  if (!seq(parseBlockHeader(p, out.blockHeader))) return seq.fail();
  if (!seq(withSpan(p, out.blockDecls, parseArchitectureDeclarativePart))) return seq.fail();
  return seq.ok();
}

Outcome parseBlockRest(Parser& p, const OwnName& label, Block& out) {
  Seq seq(p);
  if (!seq(parseBlockHead(p, out))) return seq.fail();
  if (!seq(beginOfStatements(p))) return seq.fail();
  {
    // Marks a block as open while its statements are read. The braces end the mark before the
    // block's own closer is parsed below, so it covers the nested statements and nothing else.
    const ClosersOpen open(p, closerBit(Construct::Block));
    if (!seq(parseConcurrentStatementPart(p, ConcurrentListEnd::End, out.blockStatements))) return seq.fail();
  }
  if (!seq(parseEndStatementOf(p, Construct::Block, label))) return seq.fail();
  return seq.ok();
}

Outcome parseBlockStatement(Parser& p, const OwnName& label, Opt<Block>& out) {
  // The keyword is read by the recovery wrapper, which is why parseBlockRest starts after "block".
  return recoverAfterKeywordThrough(p, Kw::Block, parseEndStatementFor<Construct::Block>, parseConcurrentStatementStart,
                                    out, [&](Parser& q, Block& node) { return parseBlockRest(q, label, node); });
}

}  // namespace corvane::parser
