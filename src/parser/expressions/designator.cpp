/*
 * Tells a function's two kinds of name apart by how they are written: a bare identifier becomes a
 * StdFunction, a quoted operator symbol an InfixFunction. The optional form wraps the required
 * one.
 */
#include "parser/expressions/designator.h"

#include "parser/lexical/identifiers.h"
#include "parser/lexical/operator_symbol.h"
#include "parser/lexical/space_consumer.h"

namespace corvane::parser {

Outcome parseDesignator(Parser& p, syntax::FunctionName& out) {
  return alt(
      p,
      [&](Parser& p) {
        std::string_view identifier;
        const Outcome r = parseIdentifier(p, identifier);
        if (isOk(r)) out = syntax::StdFunction{identifier};
        return r;
      },
      [&](Parser& p) {
        Seq seq(p);
        std::string_view symbol;
        if (!seq(parseOperatorSymbol(p, symbol))) return seq.fail();
        if (!seq(spaceConsumer(p))) return seq.fail();
        out = syntax::InfixFunction{symbol};
        return seq.ok();
      });
}

Outcome parseDesignatorOptional(Parser& p, syntax::Opt<syntax::FunctionName>& out) {
  out = {};
  syntax::FunctionName name{syntax::StdFunction{}};
  bool present = false;
  const Outcome r = optional(p, [&](Parser& p) { return parseDesignator(p, name); }, &present);
  // `out` was cleared on entry, so it stays empty both when no designator begins here and when one
  // breaks off midway; only `r` tells the two apart.
  if (present && isOk(r)) out = name;
  return r;
}

}  // namespace corvane::parser
