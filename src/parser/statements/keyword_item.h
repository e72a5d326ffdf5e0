#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/recovery.h"
#include "syntax/opt.h"

namespace corvane::parser {

// A construct that commits at its first keyword and reads the rest with recovery: the keyword,
// then `item(p, node)` (which reads through the closing ";") under `recoverItem` with ";" as the
// closer and `stop` as the stop parser. Fails without consuming only when the keyword is not
// there (nothing recorded); otherwise it counts as consumed whatever the recovery did. A broken
// item is recorded, the input is skipped to ";" (read) or to where `stop` matches (left), and
// `out` stays unset. When the skip reaches the end of the input the item's error is also the
// failure.
template <class Node, class Stop, class Item>
Res recoverAfterKeyword(Parser& p, Kw keyword, Stop&& stop, syntax::Opt<Node>& out, Item&& item) {
  out = {};
  Seq seq(p);
  if (!seq(reservedKw(p, keyword))) return seq.fail();
  Node node{};
  bool present = false;
  if (!seq(recoverItem(p, [&](Parser& p) { return item(p, node); }, symSemicolonTerm, stop, &present)))
    return seq.fail();
  if (present) out = node;
  return seq.ok();
}

// The stop parser of a declarative part: one of the keywords that begin its next item.
inline auto keywordStop(KeywordStopSet set) {
  return [set](Parser& p) { return keywordStopSet(p, set); };
}

}  // namespace corvane::parser
