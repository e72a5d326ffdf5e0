#include "parser/declarations/procedure_parameter.h"

#include "parser/declarations/subtype_indication.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_choices.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/declarations/default_value.h"

namespace corvane::parser {
namespace {

constexpr Kw kClassWords[] = {Kw::Signal, Kw::Variable, Kw::Constant, Kw::File};
constexpr syntax::ProcPortClass kClasses[] = {
    syntax::ProcPortClass::ProcPortSignal, syntax::ProcPortClass::ProcPortVariable,
    syntax::ProcPortClass::ProcPortConstant, syntax::ProcPortClass::ProcPortFile};

}  // namespace

Res parseProcedureParameter(Parser& p, syntax::ProcedurePort& out) {
  out = syntax::ProcedurePort{};
  size_t chosen = 0;
  bool hasClass = false;
  Seq seq(p);
  if (!seq(optional(p, [&](Parser& q) { return keywordChoice(q, kClassWords, chosen); }, &hasClass)))
    return seq.fail();
  if (hasClass) out.objectClass = kClasses[chosen];
  if (!seq(parseIdentifierList(p, out.names)) || !seq(symbol(p, Tok::Colon)) || !seq(parseMode(p, out.mode)) ||
      !seq(parseSubtypeIndication(p, out.subtype)) ||
      !seq(parseDefaultValue(p, out.defaultValue)))
    return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
