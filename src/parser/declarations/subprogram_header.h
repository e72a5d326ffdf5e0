#pragma once

#include <utility>

#include "parser/declarations/parenthesized_list.h"
#include "parser/kernel/parser.h"
#include "parser/lexical/keyword_parsers.h"
#include "syntax/list.h"

namespace corvane::parser {

// The generic list of a subprogram header where it may be missing: "generic" "(" interface
// generics ")" and an optional generic map aspect. Nothing of it is kept. Needs the parser's
// arena.
Outcome parseSubprogramGenerics(Parser& p);

// What follows a subprogram's designator up to "return" or the end of its specification: the
// optional generic list, then the optional parameter list, which the word "parameter" may
// precede. `item` reads one parameter declaration. Needs the parser's arena.
template <class T, class Item>
Outcome parseSubprogramHeader(Parser& p, syntax::List<T>& parameters, Item&& item) {
  Seq seq(p);
  if (!seq(parseSubprogramGenerics(p))) return seq.fail();
  bool keyword = false;
  if (!seq(optionalKw(p, Kw::Parameter, &keyword))) return seq.fail();
  if (keyword) {
    std::vector<T> items;
    if (!seq(parseParameterList(p, items, std::forward<Item>(item)))) return seq.fail();
    parameters = p.arena->copyList(items);
    return seq.ok();
  }
  if (!seq(parseOptionalParenthesizedList(p, parameters, std::forward<Item>(item)))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
