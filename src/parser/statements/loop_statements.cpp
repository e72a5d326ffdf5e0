#include "parser/statements/loop_statements.h"

#include "parser/lexical/closers.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/lexeme.h"
#include "parser/recovery/keyword_item.h"
#include "parser/statements/parameter_specification.h"
#include "parser/statements/sequential_statement_list.h"
#include "parser/statements/statement_heads.h"

namespace corvane::parser {

namespace {

// "loop" and the body after a loop's head.
Outcome parseLoopKeywordAndBody(Parser& p, const OwnName& label, syntax::StatementList& out) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Loop))) return seq.fail();
  if (!seq(parseLoopBody(p, label, out))) return seq.fail();
  return seq.ok();
}

}  // namespace

Outcome parseLoopBody(Parser& p, const OwnName& label, syntax::StatementList& out) {
  Seq seq(p);
  if (!seq(parseSequentialStatements(p, StatementListEnd::End, out))) return seq.fail();
  if (!seq(parseEndStatementOf(p, Construct::Loop, label))) return seq.fail();
  return seq.ok();
}

Outcome parseForLoopForm(Parser& p, const StatementStop& stop, const OwnName& label,
                         syntax::Opt<syntax::ForLoop>& out) {
  return recoverAfterKeyword(p, Kw::For, stop, out, [&](Parser& p, syntax::ForLoop& loop) {
    Seq seq(p);
    ParameterSpecification parameter{};
    if (!seq(parseParameterSpecification(p, parameter))) return seq.fail();
    loop.parameter = parameter.name;
    loop.range = parameter.range;
    if (!seq(parseLoopKeywordAndBody(p, label, loop.statements))) return seq.fail();
    return seq.ok();
  });
}

Outcome parseWhileLoopForm(Parser& p, const StatementStop& stop, const OwnName& label,
                           syntax::Opt<syntax::WhileLoop>& out) {
  return recoverAfterKeyword(p, Kw::While, stop, out, [&](Parser& p, syntax::WhileLoop& loop) {
    Seq seq(p);
    if (!seq(parseWhileHead(p, loop.condition))) return seq.fail();
    if (!seq(parseLoopKeywordAndBody(p, label, loop.statements))) return seq.fail();
    return seq.ok();
  });
}

Outcome parsePlainLoopForm(Parser& p, const StatementStop& stop, const OwnName& label, syntax::Opt<syntax::Loop>& out) {
  return recoverAfterKeyword(p, Kw::Loop, stop, out,
                             [&](Parser& p, syntax::Loop& loop) { return parseLoopBody(p, label, loop.statements); });
}

}  // namespace corvane::parser
