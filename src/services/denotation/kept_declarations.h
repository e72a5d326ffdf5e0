#pragma once

// The names a declarative part declares and its use clauses, made once for a parse and kept with
// it: a part may declare hundreds of thousands of names, and a request inside a large process,
// subprogram or protected body would otherwise gather them again each time.

#include <memory>
#include <vector>

#include "parser/parse_result.h"
#include "services/denotation/visible_names.h"
#include "services/symbols/item_symbols.h"
#include "syntax/declarative_items.h"

namespace corvane::services {

struct KeptDeclarations {
  PackageSymbols symbols;
  std::vector<const syntax::Use*> uses;  // in order
};

template <class Items>
std::shared_ptr<const KeptDeclarations> keptDeclarations(const parser::ParseResult& parse, const Items& items) {
  return std::static_pointer_cast<const KeptDeclarations>(parse.derived(&items, [&] {
    auto kept = std::make_shared<KeptDeclarations>();
    for (auto& [key, symbol] : regionSymbols(parse.fileName, *parse.text, items)) kept->symbols[key].push_back(std::move(symbol));
    syntax::forEachUseClause(items, [&](const syntax::Spanned<syntax::Use>& clause) { kept->uses.push_back(&clause.value); });
    return std::shared_ptr<const void>(std::shared_ptr<const KeptDeclarations>(std::move(kept)));
  }));
}

}  // namespace corvane::services
