#include "parser/units/component_configuration.h"

#include "parser/declarations/component_specification.h"
#include "parser/declarations/use_binding.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/symbol_lexemes.h"

namespace corvane::parser {

Res parseComponentConfiguration(Parser& p, syntax::ComponentConfiguration& out) {
  out = syntax::ComponentConfiguration{};
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::For)) || !seq(parseInstantiationList(p, out.instantiationLabels)) ||
      !seq(parseOptionalComponentName(p, out.componentName)) || !seq(parseUseBinding(p, out.binding)) ||
      !seq(reservedKw(p, Kw::End)) || !seq(reservedKw(p, Kw::For)) || !seq(symbol(p, Tok::Semicolon)))
    return seq.fail();
  return seq.ok();
}

Res parseComponentConfigurationList(Parser& p, std::vector<syntax::ComponentConfiguration>& out) {
  return many(p, [&](Parser& q) {
    syntax::ComponentConfiguration item;
    Res r = parseComponentConfiguration(q, item);
    if (isOk(r)) out.push_back(item);
    return r;
  });
}

}  // namespace corvane::parser
