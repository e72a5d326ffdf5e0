/*
 * Reads the two names of an architecture header and the "of" between them, stopping at the first
 * part that fails, so `archName` may be set although the whole fails.
 */
#include "parser/units/architecture_names.h"

#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"

namespace corvane::parser {

Outcome parseArchitectureNames(Parser& p, syntax::Architecture& out) {
  Seq seq(p);
  if (!seq(parseLocatedIdentifier(p, out.archName)) || !seq(reservedKw(p, Kw::Of)) ||
      !seq(parseLocatedIdentifier(p, out.archEntityName)))
    return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
