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
  uint32_t beforeArguments = p.s.off;
  if (!seq(parseOptionalProcedureArguments(p, out.arguments))) return seq.fail();
  // A selection after an index (`y(1).z`, `y(1).z(a)`): the tree keeps the last name and its
  // arguments. Looked for only at a "." after arguments, so that it leaves nothing expected
  // elsewhere.
  while (p.s.off != beforeArguments && !p.atEnd() && p.peek() == '.') {
    syntax::Spanned<syntax::InstComponent> selected;
    syntax::PortMap arguments;
    if (!seq(symbol(p, Tok::Dot)) || !seq(withSpan(p, selected, parseProcedureName))) return seq.fail();
    beforeArguments = p.s.off;
    if (!seq(parseOptionalProcedureArguments(p, arguments))) return seq.fail();
    out.procedure = selected;
    out.arguments = arguments;
  }
  return seq.ok();
}

}  // namespace corvane::parser
