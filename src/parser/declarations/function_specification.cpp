/*
 * Parses a function header in two steps that can be called separately or through the combined
 * function. The `purity` flag links them: it tells the second step whether the word "function" is
 * still to be read, so it must be passed on unchanged.
 */
#include "parser/declarations/function_specification.h"

#include "parser/declarations/function_parameter.h"
#include "parser/declarations/subprogram_header.h"
#include "parser/declarations/subtype_indication.h"
#include "parser/expressions/designator.h"
#include "parser/lexical/keyword_parsers.h"

namespace corvane::parser {

Outcome parseFunctionSpecificationStart(Parser& p, bool& purity) {
  purity = false;
  Seq seq(p);
  if (!seq(optional(p, [](Parser& q) {
        return alt(q, [](Parser& r) { return reservedKw(r, Kw::Impure); }, [](Parser& r) { return reservedKw(r, Kw::Pure); });
      }, &purity)))
    return seq.fail();
  // For "pure function f" only "pure" is read here and the rest begins at "function"; for
  // "function f" that word is read here and the rest begins at "f".
  if (!purity && !seq(reservedKw(p, Kw::Function))) return seq.fail();
  return seq.ok();
}

Outcome parseFunctionSpecificationRest(Parser& p, bool purity, syntax::FunctionDecl& out) {
  // Clears the node, so a caller must not fill in fields before this call.
  out = syntax::FunctionDecl{};
  Seq seq(p);
  if ((purity && !seq(reservedKw(p, Kw::Function))) || !seq(parseDesignator(p, out.name)) ||
      !seq(parseSubprogramHeader(p, out.parameters, parseFunctionParameter)) ||
      !seq(reservedKw(p, Kw::Return)) || !seq(parseSubtypeIndication(p, out.returnType)))
    return seq.fail();
  return seq.ok();
}

Outcome parseFunctionSpecification(Parser& p, syntax::FunctionDecl& out) {
  out = syntax::FunctionDecl{};
  bool purity = false;
  Seq seq(p);
  if (!seq(parseFunctionSpecificationStart(p, purity)) || !seq(parseFunctionSpecificationRest(p, purity, out)))
    return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
