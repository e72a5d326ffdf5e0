#pragma once

// An entity's declarative items, which the tree keeps without a span of their own, each given one:
// from where its first name stands (a use clause's own start) to where the next item's does, the
// last to the end of the part. Made once for a parse and kept with it, so that the entity's part
// reads as every other declarative part: its names, its use clauses, its subprograms' regions.

#include <memory>
#include <vector>

#include "parser/parse_result.h"
#include "syntax/declarative_items.h"
#include "syntax/design_units.h"

namespace corvane::services {

struct EntityItems {
  std::vector<syntax::Spanned<syntax::EntityDecl>> spanned;
  syntax::List<syntax::Spanned<syntax::EntityDecl>> items;  // over `spanned`
};

// The items of `entity`, a unit of `parse`'s tree.
std::shared_ptr<const EntityItems> entityItems(const parser::ParseResult& parse, const syntax::Entity& entity);

}  // namespace corvane::services
