#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/closers.h"
#include "parser/recovery/recovery.h"
#include "parser/statements/statement_stop.h"
#include "syntax/opt.h"
#include "parser/recovery/broken_end.h"
#include "parser/recovery/open_constructs.h"

namespace corvane::parser {

// The rest of a compound statement after its opening keyword: `body(p, node)` and then the
// construct's closer, whose name is checked against the statement's label, as one recovering item
// whose skip ends after a closer (read, its name unchecked) or where `stop` matches (left). `out`
// is set when both parsed.
template <Construct construct, class Node, class Body>
Outcome recoverCompoundStatement(Parser& p, const StatementStop& stop, const OwnName& label, syntax::Opt<Node>& out,
                                 Body&& body) {
  out = {};
  Node node{};
  bool present = false;
  auto item = [&](Parser& q) {
    const uint32_t begun = q.s.off;
    Seq seq(q);
    {
      const ClosedBy closing(q, construct);
      if (!seq(body(q, node))) return seq.fail();
    }
    if (!seq(closeStatement(q, construct, label, begun))) return seq.fail();
    return seq.ok();
  };
  // A plain function, so that the skips' memo knows it.
  const Outcome r = recoverItem(p, item, parseEndStatementFor<construct>, stop, &present);
  if (isOk(r) && present) out = node;
  return r;
}

}  // namespace corvane::parser
