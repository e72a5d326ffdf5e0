/*
 * Reads a for-generate statement in two layers: the outer one commits at "for" and gives the rest
 * to recovery, the inner one reads scheme, body and closer in that order. The label passes through
 * both, since it is needed only at "end generate".
 */
#include "parser/concurrent/for_generate.h"

#include "parser/lexical/closers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/with_span.h"
#include "parser/recovery/committed_construct.h"
#include "parser/concurrent/concurrent_statement_start.h"
#include "parser/concurrent/generate_body.h"
#include "parser/statements/parameter_specification.h"
#include "parser/recovery/header_recovery.h"

namespace corvane::parser {

using namespace syntax;

Outcome parseForGenerate(Parser& p, const OwnName& label, ForGenerate& out) {
  Seq seq(p);
  // Filled by `scheme` and copied into `out` only after the closer is read, so a failure before
  // that leaves those two fields untouched.
  ParameterSpecification parameter;
  // A broken scheme, or a broken "generate", costs the statement nothing but its error.
  auto scheme = [&](Parser& q) { return parseParameterSpecification(q, parameter); };
  if (!seq(recoverHeader<reservedWord<Kw::Generate>>(p, Hints(), scheme))) return seq.fail();
  if (!seq(withSpan(p, out.generateBody, [](Parser& q, GenerateBody& body) {
        // The single body has no alternative label, so an empty own name goes to the body's
        // closer; the statement's label is checked below.
        return parseGenerateStatementBody(q, ConcurrentListEnd::End, {}, body);
      })))
    return seq.fail();
  if (!seq(parseEndStatementOf(p, Construct::Generate, label))) return seq.fail();
  out.generateParameter = parameter.name;
  out.generateRange = parameter.range;
  return seq.ok();
}

Outcome parseForGenerateStatement(Parser& p, const OwnName& label, Opt<ForGenerate>& out) {
  return recoverAfterKeywordThrough(p, Kw::For, parseEndStatementFor<Construct::Generate>,
                                    parseConcurrentStatementStart, out,
                                    [&](Parser& q, ForGenerate& node) { return parseForGenerate(q, label, node); });
}

}  // namespace corvane::parser
