#pragma once

// The names a declarative part declares and its use clauses, made once for a parse and kept with
// it: a part may declare hundreds of thousands of names, and a request inside a large process,
// subprogram or protected body would otherwise gather them again each time. The index's row of a
// package or a package body holds its part's names from here too, the same block.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "parser/parse_result.h"
#include "services/index/side_by_side_runs.h"
#include "services/index/spelled_blocks.h"
#include "services/symbols/item_symbols.h"
#include "services/symbols/symbol_table.h"
#include "syntax/declarative_items.h"

namespace corvane::services {

struct KeptDeclarations {
  SymbolTable symbols;
  std::vector<const syntax::Use*> uses;  // in order
};

// The runs' symbols as one table, each key's in the order of the runs: they are moved, none is
// made again.
SymbolTable joinedRuns(std::vector<SymbolRun> runs);

// What a part that declares nothing and uses nothing keeps: one for all, as most of a project's
// regions are such parts.
std::shared_ptr<const KeptDeclarations> noDeclarations();

// Calls `gather(k, run)` for each run k of `items` cut into `runs` in order, side by side.
template <class Items, class Gather>
void gatherItemRuns(const Items& items, std::size_t runs, Gather&& gather) {
  const std::size_t count = std::size(items);
  // Most parts are one run: gathered here, with nothing set up for threads.
  if (runs == 1) return gather(std::size_t{0}, std::span(std::data(items), count));
  gatherRuns(runs, [&](std::size_t k) {
    const std::size_t begin = count * k / runs;
    const std::size_t end = count * (k + 1) / runs;
    gather(k, std::span(std::data(items) + begin, end - begin));
  });
}

// What each run of `items` gathers into a list of its own, as one list in the order of the runs.
template <class Value, class Items, class Gather>
std::vector<Value> gatheredInRuns(const Items& items, Gather&& gather) {
  std::vector<std::vector<Value>> runs(declarationRuns(std::size(items)));
  gatherItemRuns(items, runs.size(), [&](std::size_t k, const auto& run) { gather(run, runs[k]); });
  if (runs.size() == 1) return std::move(runs.front());
  std::vector<Value> all;
  for (std::vector<Value>& run : runs)
    all.insert(all.end(), std::make_move_iterator(run.begin()), std::make_move_iterator(run.end()));
  return all;
}

// The use clauses of a part, in order.
template <class Items>
std::vector<const syntax::Use*> partUses(const Items& items) {
  return gatheredInRuns<const syntax::Use*>(items, [](const auto& run, std::vector<const syntax::Use*>& uses) {
    syntax::forEachUseClause(run, [&](const syntax::Spanned<syntax::Use>& clause) { uses.push_back(&clause.value); });
  });
}

// The offsets from `begin` on where `word` is spelled in `text`, in any case, searched in runs side
// by side, only in the stretches that `blocks` (where given, read from `text`) shows may hold it
// (the places of the others are among words of other names); none where the text cannot tell where
// a name of that key stands: a key not all ASCII, or one with a "k" where the text holds a Kelvin
// sign, which lower-cases to it.
std::optional<std::vector<std::size_t>> placesSpelling(std::string_view text, std::size_t begin,
                                                       std::string_view word, const SpelledBlocks* blocks = nullptr);

// Calls `visit(item)` for each item of `items`, in order, whose text spells `word` (in any case),
// where the text tells which; false where it cannot.
template <class Items, class Visit>
bool forEachItemSpelling(const parser::ParseResult& parse, const Items& items, std::string_view word, Visit&& visit) {
  const std::size_t count = std::size(items);
  if (count == 0) return true;
  const auto* first = std::data(items);
  const std::shared_ptr<const SpelledBlocks> blocks = spelledBlocksOf(parse);
  const std::optional<std::vector<std::size_t>> places =
      placesSpelling(*parse.text, first->start.offset, word, blocks.get());
  if (!places) return false;
  // A word of an item stands within it, before the next item begins.
  std::size_t visited = count;
  for (std::size_t place : *places) {
    const auto* after = std::upper_bound(first, first + count, place,
                                         [](std::size_t at, const auto& item) { return at < item.start.offset; });
    const auto at = static_cast<std::size_t>(after - first) - 1;
    if (at == visited) continue;
    visited = at;
    visit(first[at]);
  }
  return true;
}

// The declarations of `key` among `items`, in order, each made as the part's table makes it: a
// lookup of one name that makes no symbol of any other, and reads only the items whose text spells
// the key where the text tells which.
template <class Items>
std::vector<Symbol> declarationsNamed(const parser::ParseResult& parse, const Items& items, std::string_view key) {
  auto namedIn = [&](const auto& item, std::vector<Symbol>& found) {
    // Counted from the item's own start, not on from the name found before, which may be far back.
    NamePlacer names(*parse.text);
    for (auto& [itemKey, symbol] : itemSymbols(DeclarationSite{parse.fileName, &names, item.start, key}, item.value))
      if (itemKey == key) found.push_back(std::move(symbol));
  };
  std::vector<Symbol> found;
  if (forEachItemSpelling(parse, items, key, [&](const auto& item) { namedIn(item, found); })) return found;
  return gatheredInRuns<Symbol>(items, [&](const auto& run, std::vector<Symbol>& found) {
    for (const auto& item : run) namedIn(item, found);
  });
}

// The use clauses of a part, in order, read from the items whose text spells "use" alone.
template <class Items>
std::vector<const syntax::Use*> partUsesSpelled(const parser::ParseResult& parse, const Items& items) {
  std::vector<const syntax::Use*> uses;
  auto take = [&](const syntax::Spanned<syntax::Use>& clause) { uses.push_back(&clause.value); };
  if (!forEachItemSpelling(parse, items, "use",
                           [&](const auto& item) { syntax::forEachUseClause(std::span(&item, 1), take); }))
    return partUses(items);
  return uses;
}

// The use clauses of a part with items, made once and kept with the parse apart from its table,
// for the requests that read the part while the table is being made. Told apart by the place of
// the part's first item, which no other table is made from.
template <class Items>
std::shared_ptr<const std::vector<const syntax::Use*>> keptPartUses(const parser::ParseResult& parse,
                                                                    const Items& items) {
  return std::static_pointer_cast<const std::vector<const syntax::Use*>>(parse.derived(&std::data(items)->start, [&] {
    return std::shared_ptr<const void>(
        std::make_shared<const std::vector<const syntax::Use*>>(partUsesSpelled(parse, items)));
  }));
}

// What `keptDeclarations` keeps of a part with items, made anew.
template <class Items>
std::shared_ptr<const void> madeDeclarations(const parser::ParseResult& parse, const Items& items) {
  auto kept = std::make_shared<KeptDeclarations>();
  std::vector<SymbolRun> runs(declarationRuns(std::size(items)));
  gatherItemRuns(items, runs.size(), [&](std::size_t k, const auto& run) {
    runs[k].reserve(run.size());
    forEachRegionSymbol(parse.fileName, *parse.text, run,
                        [&](std::string&& key, Symbol&& symbol) { runs[k].add(key, std::move(symbol)); });
  });
  kept->symbols = joinedRuns(std::move(runs));
  kept->uses = partUses(items);
  if (kept->symbols.empty() && kept->uses.empty()) return std::shared_ptr<const void>(noDeclarations());
  return std::shared_ptr<const void>(std::shared_ptr<const KeptDeclarations>(std::move(kept)));
}

template <class Items>
std::shared_ptr<const KeptDeclarations> keptDeclarations(const parser::ParseResult& parse, const Items& items) {
  if (std::size(items) == 0) return noDeclarations();
  return std::static_pointer_cast<const KeptDeclarations>(
      parse.derived(&items, [&] { return madeDeclarations(parse, items); }));
}

// A unit's declarative part as a request reads it: its table, made or made for the request; but
// while another thread makes the table (that of a large text, begun once its findings are out), a
// request that needs a few names gathers each alone from the part's items rather than wait for all
// of them. A name's symbols, once given, are the same for the part's life; only the readers of
// every name wait for the table.
class PartDeclarations {
 public:
  template <class Items>
  static std::shared_ptr<const PartDeclarations> of(const parser::ParseResult& parse, const Items& items);

  // The symbols of `key`, in the order they are declared.
  std::span<const Symbol> find(std::string_view key) const;
  // Every name's: waits for the table where another thread makes it.
  const SymbolTable& table() const;
  // Whether `symbol` stands in the part's table kept with the parse: not one gathered alone, which
  // goes with this.
  bool tableHolds(const Symbol* symbol) const { return made_ && made_->symbols.holds(symbol); }
  // Whether `symbol` is one that `find` or `table` gave: it lives as long as this does.
  bool holds(const Symbol* symbol) const;
  // The part's use clauses, in order.
  const std::vector<const syntax::Use*>& uses() const { return made_ ? made_->uses : *uses_; }
  // Whether the two read one part the same way (both from its table, or both a name at a time).
  friend bool samePart(const PartDeclarations* a, const PartDeclarations* b);

 private:
  using Named = std::vector<Symbol> (*)(const parser::ParseResult&, const void* items, std::string_view key);
  using Whole = std::shared_ptr<const KeptDeclarations> (*)(const parser::ParseResult&, const void* items);

  explicit PartDeclarations(std::shared_ptr<const KeptDeclarations> made) : made_(std::move(made)) {}
  PartDeclarations(const parser::ParseResult& parse, const void* items, Named named, Whole whole,
                   std::shared_ptr<const std::vector<const syntax::Use*>> uses)
      : parse_(&parse), items_(items), gatherNamed_(named), gatherAll_(whole), uses_(std::move(uses)) {}

  // The table, waited for or made: under `mutex_`.
  const KeptDeclarations& waitedLocked() const;

  std::shared_ptr<const KeptDeclarations> made_;  // from the start: then none of the rest is read
  const parser::ParseResult* parse_ = nullptr;
  const void* items_ = nullptr;
  Named gatherNamed_ = nullptr;
  Whole gatherAll_ = nullptr;
  std::shared_ptr<const std::vector<const syntax::Use*>> uses_;  // where no table was made
  mutable std::mutex mutex_;
  mutable std::shared_ptr<const KeptDeclarations> waited_;  // the table, once a reader of every name waited
  // The names gathered alone: their symbols stay where they are while the part lives.
  mutable std::map<std::string, std::vector<Symbol>, std::less<>> namedSymbols_;
  // The table, once found made (held by `waited_`): from then on no name is gathered alone, so a
  // reader takes the names gathered before and the table without the lock.
  mutable std::atomic<const KeptDeclarations*> known_ = nullptr;
};

template <class Items>
std::shared_ptr<const PartDeclarations> PartDeclarations::of(const parser::ParseResult& parse, const Items& items) {
  auto table = [](const parser::ParseResult& parsed, const void* part) {
    return keptDeclarations(parsed, *static_cast<const Items*>(part));
  };
  bool beingMade = false;
  std::shared_ptr<const void> made = std::size(items) == 0 ? nullptr : parse.derivedIfMade(&items, beingMade);
  if (!beingMade) {
    std::shared_ptr<const KeptDeclarations> kept =
        made ? std::static_pointer_cast<const KeptDeclarations>(made) : table(parse, &items);
    return std::shared_ptr<const PartDeclarations>(new PartDeclarations(std::move(kept)));
  }
  auto named = [](const parser::ParseResult& parsed, const void* part, std::string_view key) {
    return declarationsNamed(parsed, *static_cast<const Items*>(part), key);
  };
  return std::shared_ptr<const PartDeclarations>(
      new PartDeclarations(parse, &items, named, table, keptPartUses(parse, items)));
}

// A package's (or a package body's) declarations as the index's row holds them: the part's table
// kept with the parse, or, where another thread still makes that table (a large text's, just
// parsed), the part read a name at a time until it is made, so that the text's units join the
// tables without waiting for it. The table alone costs a row nothing beside what it held before.
class PackageDeclarations {
 public:
  template <class Items>
  static PackageDeclarations of(const parser::ParseResult& parse, const Items& items);

  // The symbols of `key`, in the order they are declared.
  std::span<const Symbol> find(std::string_view key) const {
    if (!made_) return gathered_->find(key);
    auto found = made_->symbols.find(key);
    return found == made_->symbols.end() ? std::span<const Symbol>() : found->second;
  }
  // Every name's: waits for the table where another thread makes it.
  const SymbolTable& table() const { return made_ ? made_->symbols : gathered_->table(); }
  // Whether `symbol` is one that `find` or `table` gave: it lives as long as this does.
  bool holds(const Symbol* symbol) const { return made_ ? made_->symbols.holds(symbol) : gathered_->holds(symbol); }

 private:
  std::shared_ptr<const KeptDeclarations> made_;
  std::shared_ptr<const PartDeclarations> gathered_;  // where no table was made
};

template <class Items>
PackageDeclarations PackageDeclarations::of(const parser::ParseResult& parse, const Items& items) {
  PackageDeclarations declarations;
  bool beingMade = false;
  if (std::size(items) != 0 && !parse.derivedIfMade(&items, beingMade) && beingMade)
    declarations.gathered_ = PartDeclarations::of(parse, items);
  else
    declarations.made_ = keptDeclarations(parse, items);
  return declarations;
}

}  // namespace corvane::services
