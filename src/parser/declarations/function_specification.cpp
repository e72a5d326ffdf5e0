#include "parser/declarations/function_specification.h"

#include "parser/declarations/function_parameter.h"
#include "parser/declarations/subprogram_header.h"
#include "parser/declarations/subtype_indication.h"
#include "parser/expressions/designator.h"
#include "parser/lexical/keyword_parsers.h"

namespace corvane::parser {

namespace {

// "pure" or "impure", or neither: the purity is not recorded.
Outcome parseOptionalPurity(Parser& p) {
  return optional(p, [](Parser& q) {
    return alt(q, [](Parser& r) { return reservedKw(r, Kw::Impure); }, [](Parser& r) { return reservedKw(r, Kw::Pure); });
  });
}

}  // namespace

Outcome parseFunctionSpecification(Parser& p, syntax::FunctionDecl& out) {
  out = syntax::FunctionDecl{};
  Seq seq(p);
  if (!seq(parseOptionalPurity(p)) || !seq(reservedKw(p, Kw::Function)) || !seq(parseDesignator(p, out.name)) ||
      !seq(parseSubprogramHeader(p, out.parameters, parseFunctionParameter)) ||
      !seq(reservedKw(p, Kw::Return)) || !seq(parseSubtypeIndication(p, out.returnType)))
    return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
