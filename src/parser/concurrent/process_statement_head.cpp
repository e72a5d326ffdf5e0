/*
 * Fills the sensitivity first and then the declarations, with an optional "is" between them, and
 * leaves the parser at "begin" for the caller.
 */
#include "parser/concurrent/process_statement_head.h"

#include "parser/declarations/process_declarative_part.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/concurrent/process_head.h"

namespace corvane::parser {

Outcome parseProcessStatementHead(Parser& p, syntax::Process& out) {
  Seq seq(p);
  if (!seq(parseProcessHead(p, out.sensitivity))) return seq.fail();
  if (!seq(optionalKw(p, Kw::Is))) return seq.fail();
  // Reached with or without a sensitivity list and with or without "is", since both may be left
  // out.
  if (!seq(parseProcessDeclarativePart(p, out.processDecls))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
