#include "parser/expressions/procedure_call.h"

#include "parser/expressions/associations.h"
#include "parser/kernel/expression_memo.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/with_span.h"
#include "parser/lexical/punctuation.h"

namespace corvane::parser {
namespace {

// Optional "(" association list ")"; the empty list without it.
Outcome parseOptionalProcedureArguments(Parser& p, syntax::PortMap& out) {
  out = syntax::PortMap{};
  return optional(p, [&](Parser& p) {
    Seq seq(p);
    if (!seq(parseParenAssociationList(p, out))) return seq.fail();
    if (!seq(symbol(p, Tok::RParen))) return seq.fail();
    return seq.ok();
  });
}

// One identifier or a selected name of any length: a package's procedure (`lib.pkg.proc`) or a
// method of a protected object (`q.add`, `env.stop`). The tree keeps a name of three parts as an
// instantiated unit's; any other selection keeps only the procedure's own name, the last.
Outcome parseProcedureName(Parser& p, syntax::InstComponent& unit) {
  std::string_view first, second, last;
  uint32_t parts = 1;
  Seq seq(p);
  if (!seq(parseIdentifier(p, first))) return seq.fail();
  last = first;
  const auto selection = [&](Parser& q) {
    std::string_view next;
    Seq inner(q);
    if (!inner(symbol(q, Tok::Dot))) return inner.fail();
    if (!inner(parseIdentifier(q, next))) return inner.fail();
    if (++parts == 2) second = next;
    last = next;
    return inner.ok();
  };
  if (!seq(many(p, selection))) return seq.fail();
  unit = parts == 3 ? syntax::InstComponent{syntax::ComponentPrefix{first, second}, last} : syntax::InstComponent{{}, last};
  return seq.ok();
}

}  // namespace

Outcome parseProcedureCall(Parser& p, syntax::ProcedureCall& out) {
  MemoScope scope(p);
  Seq seq(p);
  if (!seq(withSpan(p, out.procedure, parseProcedureName))) return seq.fail();
  if (!seq(parseOptionalProcedureArguments(p, out.arguments))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
