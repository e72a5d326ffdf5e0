/*
 * Reads "for", a name and the shared configuration body, and stores the component configurations
 * which that body collected.
 */
#include "parser/units/block_configuration.h"

#include <vector>

#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/units/component_configuration.h"
#include "syntax/arena.h"

namespace corvane::parser {

Outcome parseBlockConfiguration(Parser& p, syntax::BlockConfiguration& out) {
  out = syntax::BlockConfiguration{};
  std::vector<syntax::ComponentConfiguration> items;
  BlockConfigurationBody body;
  Seq seq(p);
  // `false` admits no "use" binding directly in this body, so `body` carries nothing needed here
  // and is dropped.
  if (!seq(reservedKw(p, Kw::For)) || !seq(parseIdentifier(p, out.blockSpecification)) ||
      !seq(parseBlockConfigurationBody(p, false, items, body)))
    return seq.fail();
  out.componentConfigurations = p.arena->copyList(items);
  return seq.ok();
}

}  // namespace corvane::parser
