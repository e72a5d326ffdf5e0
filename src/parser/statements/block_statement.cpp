/*
 * Reads a block statement in three layers: the outermost commits on "block" and recovers, the next
 * runs from there to the closer, and the innermost covers what stands before "begin". A failure
 * inside travels up through `Seq` to the outermost, which starts the skip.
 */
#include "parser/statements/block_statement.h"

#include "parser/declarations/block_header.h"
#include "parser/lexical/closers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/located.h"
#include "parser/statements/architecture_declarative_part.h"
#include "parser/statements/committed_construct.h"
#include "parser/statements/concurrent_statement_list.h"
#include "parser/statements/concurrent_statement_start.h"

namespace corvane::parser {

using namespace syntax;

Res parseBlockHead(Parser& p, Block& out) {
  Seq seq(p);
  if (!seq(optionalKw(p, Kw::Is))) return seq.fail();
  if (!seq(parseBlockHeader(p, out.blockHeader))) return seq.fail();
  if (!seq(withInfo(p, out.blockDecls, parseArchitectureDeclarativePart))) return seq.fail();
  return seq.ok();
}

Res parseBlockRest(Parser& p, Block& out) {
  Seq seq(p);
  if (!seq(parseBlockHead(p, out))) return seq.fail();
  if (!seq(reservedKw(p, Kw::Begin))) return seq.fail();
  if (!seq(parseConcurrentStatementPart(p, ConcurrentListEnd::End, out.blockStatements))) return seq.fail();
  if (!seq(parseEndBlock(p))) return seq.fail();
  return seq.ok();
}

// `parseEndBlock` serves twice: as the last step of a sound block and as the closer that ends the
// skip of a broken one.
Res parseBlockStatement(Parser& p, Opt<Block>& out) {
  return recoverAfterKeywordThrough(p, Kw::Block, parseEndBlock, parseConcurrentStatementStart, out, parseBlockRest);
}

}  // namespace corvane::parser
