#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/lexeme.h"
#include "parser/recovery/keyword_item.h"
#include "syntax/opt.h"

namespace corvane::parser {

// A declaration that commits at its keyword: the keyword, then `body(p, node)` and ";" under
// recovery with the stop set of the enclosing declarative part. `out` is set when it parsed.
template <class Node, class Body>
Outcome recoverDeclaration(Parser& p, Kw keyword, KeywordStopSet stop, syntax::Opt<Node>& out, Body&& body) {
  return recoverAfterKeyword(p, keyword, keywordStop(stop), out, [&](Parser& p, Node& node) {
    Seq seq(p);
    if (!seq(body(p, node))) return seq.fail();
    if (!seq(symSemicolonTerm(p))) return seq.fail();
    return seq.ok();
  });
}

}  // namespace corvane::parser
