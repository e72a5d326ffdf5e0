/*
 * Repeats the declarative-item parser and gathers its results in a temporary vector, copied into
 * the arena only when the whole repetition succeeds.
 */
#include "parser/declarations/entity_declarative_part.h"

#include <vector>

#include "parser/declarations/declarative_item.h"
#include "syntax/arena.h"

namespace corvane::parser {

using namespace syntax;

Outcome parseEntityDeclarativePart(Parser& p, List<EntityDecl>& out) {
  std::vector<EntityDecl> items;
  const Outcome r = many(p, [&](Parser& q) {
    Opt<EntityDecl> item;
    const Outcome itemRes = parseEntityDeclarativeItem(q, item);
    // An item can succeed with nothing to keep, so success alone adds no entry.
    if (isOk(itemRes) && item) items.push_back(*item);
    return itemRes;
  });
  if (isOk(r)) out = p.arena->copyList(items);
  return r;
}

}  // namespace corvane::parser
