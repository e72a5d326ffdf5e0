/*
 * Reads one parameter declaration of a procedure. The optional class word comes first because it
 * decides how the mode and the subtype after the ":" are parsed.
 */
#include "parser/declarations/procedure_parameter.h"

#include "parser/declarations/class_word.h"
#include "parser/declarations/default_value.h"
#include "parser/declarations/subtype_indication.h"
#include "parser/lexical/identifiers.h"
#include "parser/declarations/interface_mode.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/symbol_lexemes.h"

namespace corvane::parser {
namespace {

// Words and classes are paired by position, for example Kw::Constant and ProcPortConstant at index
// 2, so both arrays must change together.
constexpr Kw kClassWords[] = {Kw::Signal, Kw::Variable, Kw::Constant, Kw::File};
constexpr syntax::ProcPortClass kClasses[] = {
    syntax::ProcPortClass::ProcPortSignal, syntax::ProcPortClass::ProcPortVariable,
    syntax::ProcPortClass::ProcPortConstant, syntax::ProcPortClass::ProcPortFile};

}  // namespace

Outcome parseProcedureParameter(Parser& p, syntax::ProcedurePort& out) {
  out = syntax::ProcedurePort{};
  Seq seq(p);
  if (!seq(parseOptionalClassWord(p, kClassWords, kClasses, out.objectClass)) ||
      !seq(parseIdentifierList(p, out.names)) || !seq(symbol(p, Tok::Colon)))
    return seq.fail();
  // The class may be absent, so its presence is tested before its value. In `x : in bit` both
  // flags stay false and the general mode and subtype rules apply.
  const bool constant = out.objectClass && *out.objectClass == syntax::ProcPortClass::ProcPortConstant;
  const bool signal = out.objectClass && *out.objectClass == syntax::ProcPortClass::ProcPortSignal;
  // A signal ends its subtype as a port does, with SubtypeEnd::SignalInterface, since "bus" may
  // follow there.
  if (!seq(constant ? parseConstantMode(p, out.mode) : parseParameterMode(p, out.mode)) ||
      !seq(parseResolvableSubtypeIndication(p, signal ? SubtypeEnd::SignalInterface : SubtypeEnd::Interface,
                                            out.subtype)))
    return seq.fail();
  // A signal parameter may be of kind "bus", which the tree does not keep.
  if (signal && !seq(optionalKw(p, Kw::Bus))) return seq.fail();
  if (!seq(parseDefaultValue(p, out.defaultValue))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
