#pragma once

#include <string_view>

#include "parser/kernel/parser.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/lexeme.h"
#include "parser/recovery/keyword_item.h"
#include "parser/recovery/recovery.h"
#include "syntax/opt.h"

namespace corvane::parser {

// "attribute" identifier and then the token that tells a declaration (":") from a specification
// ("of"), as one unit: any failure gives the input back and keeps the error of the failing piece.
template <class Next>
Outcome parseAttributeHead(Parser& p, std::string_view& name, Next&& next) {
  return attempt(p, [&](Parser& p) {
    Seq seq(p);
    if (!seq(reservedKw(p, Kw::Attribute))) return seq.fail();
    if (!seq(parseIdentifier(p, name))) return seq.fail();
    if (!seq(next(p))) return seq.fail();
    return seq.ok();
  });
}

// An attribute declaration or specification item: `head(p, node)` without recovery (its failure
// passes through, nothing recorded), then `rest(p, node)` under committed recovery with ";" as the
// closer and the part's stop set. `out` is set when both parsed.
template <class Node, class Head, class Rest>
Outcome recoverAttributeItem(Parser& p, KeywordStopSet stop, syntax::Opt<Node>& out, Head&& head, Rest&& rest) {
  out = {};
  Node node{};
  bool present = false;
  const Outcome r = recoverCommitted(
      p, [&](Parser& p) { return head(p, node); }, [&](Parser& p) { return rest(p, node); }, symSemicolonTerm,
      keywordStop(stop), &present);
  if (present) out = node;
  return r;
}

}  // namespace corvane::parser
