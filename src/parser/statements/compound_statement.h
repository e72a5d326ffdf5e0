#pragma once

#include "parser/kernel/parser.h"
#include "parser/recovery/recovery.h"
#include "parser/statements/statement_stop.h"
#include "syntax/opt.h"

namespace corvane::parser {

// The rest of a compound statement after its opening keyword: `body(p, node)` and then `closer`,
// as one recovering item whose skip ends after a closer (read) or where `stop` matches (left).
// `out` is set when both parsed.
template <class Node, class Body, class Closer>
Outcome recoverCompoundStatement(Parser& p, const StatementStop& stop, syntax::Opt<Node>& out, Body&& body,
                             Closer&& closer) {
  out = {};
  Node node{};
  bool present = false;
  auto item = [&](Parser& q) {
    Seq seq(q);
    if (!seq(body(q, node))) return seq.fail();
    if (!seq(closer(q))) return seq.fail();
    return seq.ok();
  };
  const Outcome r = recoverItem(p, item, closer, stop, &present);
  if (isOk(r) && present) out = node;
  return r;
}

}  // namespace corvane::parser
