/*
 * Strings the parts of a configuration specification together in source order, each filling its
 * own field of one node.
 */
#include "parser/declarations/configuration_specification.h"

#include "parser/declarations/component_specification.h"
#include "parser/declarations/use_binding.h"
#include "parser/lexical/keyword_parsers.h"

namespace corvane::parser {

Outcome parseConfigurationSpecification(Parser& p, syntax::ConfigurationSpecification& out) {
  out = syntax::ConfigurationSpecification{};
  Seq seq(p);
  // The chain stops at the first failure, and the node may then already hold labels or a component
  // name.
  if (!seq(reservedKw(p, Kw::For)) || !seq(parseInstantiationList(p, out.instantiationLabels)) ||
      !seq(parseOptionalComponentName(p, out.componentName)) || !seq(parseSpecificationUseBinding(p, out.binding)))
    return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
