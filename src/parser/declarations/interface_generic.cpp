#include "parser/declarations/interface_generic.h"

#include "parser/declarations/default_value.h"
#include "parser/declarations/package_instantiation.h"
#include "parser/declarations/subtype_indication.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_choices.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/symbol_lexemes.h"

namespace corvane::parser {
namespace {

Res parseInterfaceConstant(Parser& p, syntax::GenericObject& out) {
  out = syntax::GenericObject{};
  syntax::Opt<syntax::Direction> droppedMode;
  Seq seq(p);
  if (!seq(optionalKw(p, Kw::Constant)) || !seq(parseIdentifierList(p, out.names)) ||
      !seq(symbol(p, Tok::Colon)) || !seq(parseMode(p, droppedMode)) ||
      !seq(parseSubtypeIndication(p, out.subtype)) || !seq(parseDefaultValue(p, out.defaultValue)))
    return seq.fail();
  return seq.ok();
}

}  // namespace

Res parseInterfaceGeneric(Parser& p, syntax::Generic& out) {
  return alt(
      p,
      [&](Parser& q) {
        syntax::PackageInstantiation instance;
        Res r = parsePackageInstantiation(q, instance);
        if (isOk(r)) out = syntax::GenericPackage{instance};
        return r;
      },
      [&](Parser& q) {
        syntax::GenericObject object;
        Res r = parseInterfaceConstant(q, object);
        if (isOk(r)) out = syntax::GenericGenericObject{object};
        return r;
      });
}

}  // namespace corvane::parser
