/*
 * Reads "attribute", a name and "of" as one unit that gives the input back on failure.
 */
#include "parser/declarations/attribute_specification_head.h"

#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"

namespace corvane::parser {

Res parseAttributeSpecificationHead(Parser& p, std::string_view& designator) {
  // Only the input is restored: the designator may already be set when "of" is missing, so use it
  // only after success.
  return attempt(p, [&](Parser& q) {
    Seq seq(q);
    if (!seq(reservedKw(q, Kw::Attribute)) || !seq(parseIdentifier(q, designator)) || !seq(reservedKw(q, Kw::Of)))
      return seq.fail();
    return seq.ok();
  });
}

}  // namespace corvane::parser
