#pragma once

// The names a declarative part declares and its use clauses, made once for a parse and kept with
// it: a part may declare hundreds of thousands of names, and a request inside a large process,
// subprogram or protected body would otherwise gather them again each time. The index's row of a
// package or a package body holds its part's names from here too, the same block.

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

#include "parser/parse_result.h"
#include "services/symbols/item_symbols.h"
#include "services/symbols/symbol_table.h"
#include "syntax/declarative_items.h"

namespace corvane::services {

struct KeptDeclarations {
  SymbolTable symbols;
  std::vector<const syntax::Use*> uses;  // in order
};

// Into how many runs a part of `items` declarations is cut, each gathered on a thread of its own:
// one for all but the largest parts, which would otherwise keep the first request about a large
// document waiting for a single core.
std::size_t declarationRuns(std::size_t items);
// Runs `gather(k)` for every run k in [0, runs), side by side.
void gatherRuns(std::size_t runs, const std::function<void(std::size_t)>& gather);
// The runs' symbols as one table, each key's in the order of the runs: they are moved, none is
// made again.
SymbolTable joinedRuns(std::vector<SymbolRun> runs);

// What a part that declares nothing and uses nothing keeps: one for all, as most of a project's
// regions are such parts.
std::shared_ptr<const KeptDeclarations> noDeclarations();

template <class Items>
std::shared_ptr<const KeptDeclarations> keptDeclarations(const parser::ParseResult& parse, const Items& items) {
  if (std::size(items) == 0) return noDeclarations();
  return std::static_pointer_cast<const KeptDeclarations>(parse.derived(&items, [&] {
    auto kept = std::make_shared<KeptDeclarations>();
    const std::size_t count = std::size(items);
    std::vector<SymbolRun> runs(declarationRuns(count));
    gatherRuns(runs.size(), [&](std::size_t k) {
      const std::size_t begin = count * k / runs.size();
      const std::size_t end = count * (k + 1) / runs.size();
      runs[k].reserve(end - begin);
      forEachRegionSymbol(parse.fileName, *parse.text, std::span(std::data(items) + begin, end - begin),
                          [&](std::string&& key, Symbol&& symbol) { runs[k].add(key, std::move(symbol)); });
    });
    kept->symbols = joinedRuns(std::move(runs));
    syntax::forEachUseClause(items, [&](const syntax::Spanned<syntax::Use>& clause) { kept->uses.push_back(&clause.value); });
    if (kept->symbols.empty() && kept->uses.empty()) return std::shared_ptr<const void>(noDeclarations());
    return std::shared_ptr<const void>(std::shared_ptr<const KeptDeclarations>(std::move(kept)));
  }));
}

}  // namespace corvane::services
