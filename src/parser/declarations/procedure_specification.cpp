/*
 * Reads a procedure's header in layers: the body variant calls the full specification, which reads
 * "procedure" and hands over to the Rest parser, where a caller that has already read that word
 * can enter directly.
 */
#include "parser/declarations/procedure_specification.h"

#include "parser/declarations/subprogram_header.h"
#include "parser/declarations/procedure_parameter.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"

namespace corvane::parser {

Outcome parseProcedureSpecificationRest(Parser& p, syntax::ProcedureDecl& out) {
  out = syntax::ProcedureDecl{};
  Seq seq(p);
  if (!seq(parseIdentifier(p, out.name)) || !seq(parseSubprogramHeader(p, out.parameters, parseProcedureParameter)))
    return seq.fail();
  return seq.ok();
}

Outcome parseProcedureSpecification(Parser& p, syntax::ProcedureDecl& out) {
  // Cleared here as well, since the Rest parser, which also clears it, is not reached when
  // "procedure" does not stand.
  out = syntax::ProcedureDecl{};
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Procedure)) || !seq(parseProcedureSpecificationRest(p, out))) return seq.fail();
  return seq.ok();
}

Outcome parseProcedureBodySpecification(Parser& p, syntax::ProcedureDef& out) {
  out = syntax::ProcedureDef{};
  return parseProcedureSpecification(p, out.specification);
}

}  // namespace corvane::parser
