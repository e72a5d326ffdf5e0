#include "parser/expressions/procedure_call.h"

#include "parser/expressions/associations.h"
#include "parser/expressions/memo.h"
#include "parser/expressions/instantiated_units.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/located.h"
#include "parser/lexical/tokens.h"

namespace corvane::parser {
namespace {

// Optional "(" association list ")"; the empty list without it.
Res parseOptionalProcedureArguments(Parser& p, syntax::PortMap& out) {
  out = syntax::PortMap{};
  return optional(p, [&](Parser& p) {
    Seq seq(p);
    if (!seq(parseParenAssociationList(p, out))) return seq.fail();
    if (!seq(symbol(p, Tok::RParen))) return seq.fail();
    return seq.ok();
  });
}

}  // namespace

Res parseProcedureCall(Parser& p, syntax::ProcedureCall& out) {
  MemoScope scope(p);
  Seq seq(p);
  if (!seq(withInfo(p, out.procedure, parseInstantiatedUnitName))) return seq.fail();
  if (!seq(parseOptionalProcedureArguments(p, out.arguments))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
