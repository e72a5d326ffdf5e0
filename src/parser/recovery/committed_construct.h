#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keyword_texts.h"
#include "parser/recovery/recovery.h"
#include "syntax/opt.h"

namespace corvane::parser {

// A parser used only for its success: the closers and stop parsers handed to recovery.
using Recognizer = Outcome (*)(Parser&);

// A construct that commits at its keyword and reads the rest, its own closer included, as one
// recovering item: `item(p, node)` runs after the keyword; when it fails, its error is recorded,
// the input is skipped through `closer` (read) or up to where `stop` matches (left), and `out`
// stays unset. Fails without consuming only when the keyword is not there; after the keyword it
// fails only when the skip cannot resume (the item's error then also stays recorded).
template <class Node, class Closer, class Stop, class Item>
Outcome recoverAfterKeywordThrough(Parser& p, Kw keyword, Closer&& closer, Stop&& stop, syntax::Opt<Node>& out,
                               Item&& item) {
  out = {};
  Seq seq(p);
  if (!seq(reservedKw(p, keyword))) return seq.fail();
  Node node{};
  bool present = false;
  if (!seq(recoverItem(p, [&](Parser& q) { return item(q, node); }, closer, stop, &present))) return seq.fail();
  if (present) out = node;
  return seq.ok();
}

}  // namespace corvane::parser
