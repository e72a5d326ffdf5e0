#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/lexeme.h"
#include "syntax/opt.h"

namespace corvane::parser {

// The two shapes of the alternatives of the declarative item choices. Each reads one kind of
// declaration from the item's start and wraps it in the item constructor `Wrapper` of the
// choice's item type `Item`; only a success sets `out`.

// A declaration that reads its own ";" and recovers by itself: `parse` is given the stop set of
// the enclosing declarative part, and a declaration it recovered from gives no item.
template <class Wrapper, class Item, class Node>
Res recoveringDeclarationItem(Parser& p, Res (*parse)(Parser&, KeywordStopSet, syntax::Opt<Node>&),
                              KeywordStopSet stop, syntax::Opt<Item>& out) {
  syntax::Opt<Node> node;
  const Res r = parse(p, stop, node);
  if (isOk(r) && node) out = Item{Wrapper{*node}};
  return r;
}

// A construct without recovery of its own (a subprogram, a use clause, a configuration
// specification) and the ";" after it, which the item reads. A missing ";" after the construct
// is a consumed failure whose expected items include what the construct could still have read.
template <class Wrapper, class Item, class Node>
Res declarationWithSemicolonItem(Parser& p, Res (*parse)(Parser&, Node&), syntax::Opt<Item>& out) {
  Seq seq(p);
  Node node{};
  if (!seq(parse(p, node))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  out = Item{Wrapper{node}};
  return seq.ok();
}

// A construct the tree keeps nothing of in this declarative part (a use clause in a process,
// for one) and the ";" after it: it reads like `declarationWithSemicolonItem` and yields no item.
template <class Item>
Res unkeptDeclarationItem(Parser& p, Res (*parse)(Parser&), syntax::Opt<Item>& out) {
  Seq seq(p);
  if (!seq(parse(p))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  out = {};
  return seq.ok();
}
template <class Item, class Node>
Res unkeptDeclarationItem(Parser& p, Res (*parse)(Parser&, Node&), syntax::Opt<Item>& out) {
  Seq seq(p);
  Node node{};
  if (!seq(parse(p, node))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  out = {};
  return seq.ok();
}

// A construct the tree keeps nothing of that reads its own ";" (see parseUnkeptDeclaration).
template <class Item>
Res unkeptItem(Parser& p, Res (*parse)(Parser&), syntax::Opt<Item>& out) {
  out = {};
  return parse(p);
}

// A declaration that recovers by itself (see `recoveringDeclarationItem`) where the tree keeps
// nothing of its kind (an attribute declaration in a process, for one): it yields no item.
template <class Item, class Node>
Res unkeptRecoveringDeclarationItem(Parser& p, Res (*parse)(Parser&, KeywordStopSet, syntax::Opt<Node>&),
                                    KeywordStopSet stop, syntax::Opt<Item>& out) {
  syntax::Opt<Node> node;
  const Res r = parse(p, stop, node);
  out = {};
  return r;
}

}  // namespace corvane::parser
