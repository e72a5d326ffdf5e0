/*
 * Reads the name, "in" and the range in order, filling `out` as it goes; after a failure the
 * earlier fields stay set, which parseForLoopForm relies on.
 */
#include "parser/statements/parameter_specification.h"

#include "parser/expressions/constraints.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"

namespace corvane::parser {

Outcome parseParameterSpecification(Parser& p, ParameterSpecification& out) {
  Seq seq(p);
  if (!seq(parseIdentifier(p, out.name))) return seq.fail();
  if (!seq(reservedKw(p, Kw::In))) return seq.fail();
  if (!seq(parseRangeTypeConstraint(p, out.range))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
