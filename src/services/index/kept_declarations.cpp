/*
 * Finds where a word is spelled in a text, and answers lookups of a part's names while its full
 * table may still be in the making. A part given its table at the start reads only that. Otherwise
 * a lookup takes a name gathered before, then the table if it is made, and only then gathers the
 * name alone, up to a limit. The mutex guards this state until the table is published through an
 * atomic pointer.
 */
#include "services/index/kept_declarations.h"

#include <algorithm>
#include <utility>

#include "services/index/caseless_places.h"

namespace corvane::services {

namespace {
// How many names a part looks up alone while its table is being made: a request reads few.
constexpr std::size_t kNamesAlone = 8;
}  // namespace

std::optional<std::vector<std::size_t>> placesSpelling(std::string_view text, std::size_t begin,
                                                       std::string_view word, const SpelledBlocks* blocks) {
  if (word.empty() || std::any_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
    return std::nullopt;
  // Only a word with a "k" can be spelled with the Kelvin sign, so other words skip this check.
  if (word.find('k') != std::string_view::npos &&
      (blocks ? blocks->kelvinFrom(begin) : text.find("\xE2\x84\xAA", begin) != std::string_view::npos))
    return std::nullopt;
  begin = std::min(begin, text.size());
  // The stretches searched, adjacent ones joined.
  std::vector<std::pair<std::size_t, std::size_t>> stretches;
  if (blocks && SpelledBlocks::tells(word)) {
    blocks->forEachStretchHolding(word, begin, [&](std::size_t from, std::size_t to) {
      if (!stretches.empty() && stretches.back().second == from) stretches.back().second = to;
      else stretches.emplace_back(from, to);
    });
  } else {
    stretches.emplace_back(begin, text.size());
  }
  std::size_t bytes = 0;
  for (const auto& [from, to] : stretches) bytes += to - from;
  // Run k searches the k-th of `runs` equal shares of the stretches' bytes, taken in order.
  const std::size_t runs = textRuns(bytes);
  std::vector<std::vector<std::size_t>> found(runs);
  gatherRuns(runs, [&](std::size_t k) {
    // With stretches [0,60) and [100,240) and two runs, bytes is 200: run 0 searches [0,60) and
    // [100,140), run 1 takes share [100,200), which is [140,240).
    const std::size_t shareBegin = bytes * k / runs;
    const std::size_t shareEnd = bytes * (k + 1) / runs;
    std::size_t passed = 0;  // the bytes of the stretches before this one
    for (const auto& [from, to] : stretches) {
      const std::size_t low = std::max(shareBegin, passed);
      const std::size_t high = std::min(shareEnd, passed + (to - from));
      if (low < high) appendCaselessPlaces(text, from + (low - passed), from + (high - passed), word, found[k]);
      passed += to - from;
      if (passed >= shareEnd) break;
    }
  });
  // Joining in run order keeps the places in the order of the shares.
  std::vector<std::size_t> places = std::move(found.front());
  for (std::size_t k = 1; k < runs; ++k) places.insert(places.end(), found[k].begin(), found[k].end());
  return places;
}

std::shared_ptr<const KeptDeclarations> noDeclarations() {
  static const std::shared_ptr<const KeptDeclarations> kNone = std::make_shared<const KeptDeclarations>();
  return kNone;
}

SymbolTable joinedRuns(std::vector<SymbolRun> runs) {
  return SymbolTable(SymbolRun::joined(std::move(runs)));
}

std::span<const Symbol> PartDeclarations::find(std::string_view key) const {
  auto in = [&](const KeptDeclarations& kept) {
    auto found = kept.symbols.find(key);
    return found == kept.symbols.end() ? std::span<const Symbol>() : found->second;
  };
  if (made_) return in(*made_);
  // A name gathered alone keeps its symbols, so that a reader is given the same ones each time.
  auto named = [&]() -> std::optional<std::span<const Symbol>> {
    if (auto found = namedSymbols_.find(key); found != namedSymbols_.end()) return found->second;
    return std::nullopt;
  };
  // Pairs with the release stores: names inserted earlier are visible here, and no more are
  // inserted, since each locked path tests waited_ before it gathers.
  if (const KeptDeclarations* known = known_.load(std::memory_order_acquire)) {
    if (auto gathered = named()) return *gathered;
    return in(*known);
  }
  std::lock_guard lock(mutex_);
  // Asked again under the lock, as another thread may have gathered the name or published the
  // table meanwhile.
  if (auto gathered = named()) return *gathered;
  if (waited_) return in(*waited_);
  bool beingMade = false;
  if (std::shared_ptr<const void> made = parse_->derivedIfMade(items_, beingMade)) {
    waited_ = std::static_pointer_cast<const KeptDeclarations>(made);
    known_.store(waited_.get(), std::memory_order_release);
    return in(*waited_);
  }
  // Each name alone reads every item: a reader of many waits for the table instead.
  if (namedSymbols_.size() >= kNamesAlone) return in(waitedLocked());
  // Map nodes do not move, so spans given out stay valid as names are added. A name with no
  // symbols is kept too and counts towards the limit: after eight names, a ninth waits for the
  // table.
  return namedSymbols_.emplace(std::string(key), gatherNamed_(*parse_, items_, key)).first->second;
}

const SymbolTable& PartDeclarations::table() const {
  if (made_) return made_->symbols;
  if (const KeptDeclarations* known = known_.load(std::memory_order_acquire)) return known->symbols;
  std::lock_guard lock(mutex_);
  return waitedLocked().symbols;
}

bool PartDeclarations::holds(const Symbol* symbol) const {
  if (made_) return made_->symbols.holds(symbol);
  auto gathered = [&] {
    return std::any_of(namedSymbols_.begin(), namedSymbols_.end(), [&](const auto& named) {
      const std::vector<Symbol>& symbols = named.second;
      // std::less orders pointers into unrelated arrays, which the built-in comparison does not
      // promise.
      const std::less<const Symbol*> before;
      return !symbols.empty() && !before(symbol, symbols.data()) && before(symbol, symbols.data() + symbols.size());
    });
  };
  if (const KeptDeclarations* known = known_.load(std::memory_order_acquire))
    return known->symbols.holds(symbol) || gathered();
  // Until the table is published the map may still grow, so it is read under the lock.
  std::lock_guard lock(mutex_);
  return (waited_ && waited_->symbols.holds(symbol)) || gathered();
}

const KeptDeclarations& PartDeclarations::waitedLocked() const {
  if (!waited_) {
    waited_ = gatherAll_(*parse_, items_);
    // Stored after waited_ is set, since known_ does not own the table; waited_ is never replaced,
    // so the pointer stays good.
    known_.store(waited_.get(), std::memory_order_release);
  }
  return *waited_;
}

bool samePart(const PartDeclarations* a, const PartDeclarations* b) {
  if (!a || !b) return a == b;
  // A part with a table never equals one without. Parts that declare and use nothing share one
  // block, so they compare equal.
  if (a->made_ || b->made_) return a->made_ == b->made_;
  return a->parse_ == b->parse_ && a->items_ == b->items_;
}

}  // namespace corvane::services
