/*
 * Reads the three loop forms, each committing at its first keyword through recoverAfterKeyword,
 * which hands the lambda a fresh node to fill. For and while loops first read a header with a
 * recovery of its own, then join the plain loop in parseLoopBody. A fault in the header therefore
 * leaves the loop in the tree, while one that fails the body drops the whole node.
 */
#include "parser/statements/loop_statements.h"

#include "parser/lexical/closers.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/lexeme.h"
#include "parser/recovery/header_recovery.h"
#include "parser/recovery/keyword_item.h"
#include "parser/statements/parameter_specification.h"
#include "parser/statements/sequential_statement_list.h"
#include "parser/statements/statement_heads.h"
#include "parser/recovery/broken_end.h"
#include "parser/recovery/open_constructs.h"

namespace corvane::parser {

namespace {

// A loop's iteration scheme (read by `scheme`) and "loop", then the body. A broken scheme costs
// the loop nothing but its error.
template <class Scheme>
Outcome parseSchemeAndBody(Parser& p, Scheme&& scheme, const OwnName& label, syntax::StatementList& out) {
  Seq seq(p);
  // Takes "loop" as well, since parseLoopBody starts after it.
  if (!seq(recoverHeader<reservedWord<Kw::Loop>>(p, Hints(), scheme))) return seq.fail();
  if (!seq(parseLoopBody(p, label, out))) return seq.fail();
  return seq.ok();
}

}  // namespace

Outcome parseLoopBody(Parser& p, const OwnName& label, syntax::StatementList& out) {
  // Computed before the statements are read, because reading them moves p.s.off.
  const uint32_t begun = begunBefore(p.text, p.s.off);
  Seq seq(p);
  {
    // Lives only while the statements are read; the inner block destroys it before closeStatement
    // reads this loop's own end.
    const ClosedBy closing(p, Construct::Loop);
    if (!seq(parseSequentialStatements(p, StatementListEnd::End, out))) return seq.fail();
  }
  if (!seq(closeStatement(p, Construct::Loop, label, begun))) return seq.fail();
  return seq.ok();
}

Outcome parseForLoopForm(Parser& p, const StatementStop& stop, const OwnName& label,
                         syntax::Opt<syntax::ForLoop>& out) {
  return recoverAfterKeyword(p, Kw::For, stop, out, [&](Parser& p, syntax::ForLoop& loop) {
    auto parameter = [&](Parser& q) {
      ParameterSpecification specification{};
      const Outcome r = parseParameterSpecification(q, specification);
      // Copied even when r is a failure, because the loop outlives a broken header: "for i in
      // loop" keeps the name i and a default range.
      loop.parameter = specification.name;
      loop.range = specification.range;
      return r;
    };
    return parseSchemeAndBody(p, parameter, label, loop.statements);
  });
}

Outcome parseWhileLoopForm(Parser& p, const StatementStop& stop, const OwnName& label,
                           syntax::Opt<syntax::WhileLoop>& out) {
  return recoverAfterKeyword(p, Kw::While, stop, out, [&](Parser& p, syntax::WhileLoop& loop) {
    auto condition = [&](Parser& q) { return parseWhileHead(q, loop.condition); };
    return parseSchemeAndBody(p, condition, label, loop.statements);
  });
}

Outcome parsePlainLoopForm(Parser& p, const StatementStop& stop, const OwnName& label, syntax::Opt<syntax::Loop>& out) {
  // "loop" is itself the committing keyword here, so the body follows with no header to recover.
  return recoverAfterKeyword(p, Kw::Loop, stop, out,
                             [&](Parser& p, syntax::Loop& loop) { return parseLoopBody(p, label, loop.statements); });
}

}  // namespace corvane::parser
