/*
 * Builds an architecture in layers: names and "is", declarations, "begin", statements, closer.
 * Each layer calls the one inside it and adds the next piece of text, so all of them write to the
 * same node and the pieces must run in source order.
 */
#include "parser/units/architecture_body.h"

#include "parser/lexical/closers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/with_span.h"
#include "parser/declarations/architecture_declarative_part.h"
#include "parser/concurrent/concurrent_statement_list.h"
#include "parser/recovery/keyword_item.h"
#include "parser/recovery/unit_header.h"
#include "parser/units/architecture_names.h"
#include "parser/recovery/missing_begin.h"
#include "parser/recovery/open_constructs.h"

namespace corvane::parser {

Outcome parseArchitectureHead(Parser& p, syntax::Architecture& out) {
  // Only the names and "is" are run under header recovery; the declarative part is parsed after
  // it, on its own.
  auto header = [&](Parser& q) {
    Seq seq(q);
    if (!seq(parseArchitectureNames(q, out))) return seq.fail();
    if (!seq(reservedKw(q, Kw::Is))) return seq.fail();
    return seq.ok();
  };
  Seq seq(p);
  // The stop is the start of a declarative item, the text that follows a sound header.
  if (!seq(recoverUnitHeader(p, header, keywordStop(KeywordStopSet::ArchDeclItemStart)))) return seq.fail();
  if (!seq(withSpan(p, out.archDecls, parseArchitectureDeclarativePart))) return seq.fail();
  return seq.ok();
}

Outcome parseArchitectureStatementPart(Parser& p, syntax::ConcurrentStatementPart& out) {
  // A named local, so that it lives until the statement list has been read; a temporary would be
  // gone before the list starts.
  const ClosersOpen open(p, closerBit(Construct::Architecture));
  return parseConcurrentStatementPart(p, ConcurrentListEnd::End, out);
}

Outcome parseArchitectureBodyInner(Parser& p, syntax::Architecture& out) {
  Seq seq(p);
  if (!seq(parseArchitectureHead(p, out))) return seq.fail();
  if (!seq(beginOfStatements(p))) return seq.fail();
  if (!seq(parseArchitectureStatementPart(p, out.archStatements))) return seq.fail();
  return seq.ok();
}

Outcome parseArchitectureBody(Parser& p, syntax::Architecture& out) {
  Seq seq(p);
  if (!seq(parseArchitectureBodyInner(p, out))) return seq.fail();
  // The closer is given the name that the head stored, so the head has to run first.
  if (!seq(parseEndStatementOf(p, Construct::Architecture, out.archName.value, &out.archEndName))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
