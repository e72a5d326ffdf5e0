/*
 * Turns symbols gathered with their keys into a read-only table searched by key. A run appends
 * every key to one string and notes where it ends; joined() concatenates several runs into one.
 * The table's constructor consumes a run: it sorts positions rather than symbols, writes each
 * distinct key once, then moves the symbols into that order within their own block. Lookups are a
 * binary search over the resulting groups.
 */
#include "services/symbols/symbol_table.h"

#include <functional>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace corvane::services {

namespace {
uint32_t offset32(std::size_t offset) {
  // A table's keys and symbols are those of one text, which a parse bounds far below this.
  if (offset > UINT32_MAX) throw std::length_error("symbol table too large");
  return static_cast<uint32_t>(offset);
}
}  // namespace

void SymbolRun::add(std::string_view key, Symbol symbol) {
  keys_.append(key);
  // Taken after the append, so the end is exclusive and the next key begins there: "ab" then "c"
  // gives ends 2 and 3.
  keyEnds_.push_back(offset32(keys_.size()));
  symbols_.push_back(std::move(symbol));
}

void SymbolRun::reserve(std::size_t symbols) {
  symbols_.reserve(symbols_.size() + symbols);
  keyEnds_.reserve(keyEnds_.size() + symbols);
}

SymbolRun SymbolRun::joined(std::vector<SymbolRun> runs) {
  // A single run is handed on with its buffers, nothing copied; an empty vector falls through and
  // yields an empty run.
  if (runs.size() == 1) return std::move(runs.front());
  SymbolRun all;
  std::size_t symbols = 0;
  std::size_t keyBytes = 0;
  for (const SymbolRun& run : runs) {
    symbols += run.symbols_.size();
    keyBytes += run.keys_.size();
  }
  all.symbols_.reserve(symbols);
  all.keyEnds_.reserve(symbols);
  all.keys_.reserve(keyBytes);
  for (SymbolRun& run : runs) {
    const std::size_t shift = all.keys_.size();
    all.keys_ += run.keys_;
    // A run's ends count from its own first key byte, so they move by the bytes already joined:
    // ends 2 and 3 after 5 bytes become 7 and 8.
    for (uint32_t end : run.keyEnds_) all.keyEnds_.push_back(offset32(shift + end));
    all.symbols_.insert(all.symbols_.end(), std::make_move_iterator(run.symbols_.begin()),
                        std::make_move_iterator(run.symbols_.end()));
    run = SymbolRun();  // its block given back before the next is moved
  }
  return all;
}

SymbolTable::SymbolTable(SymbolRun run) {
  const std::size_t count = run.symbols_.size();
  // Leaves kept_ null, which size() reads as zero keys.
  if (count == 0) return;
  auto keyOf = [&](uint32_t i) {
    const uint32_t begin = i == 0 ? 0 : run.keyEnds_[i - 1];
    return std::string_view(run.keys_).substr(begin, run.keyEnds_[i] - begin);
  };
  // Where each symbol goes, by key and then as gathered: every tie broken, so the order is that of
  // a stable sort.
  std::vector<uint32_t> from(count);
  std::iota(from.begin(), from.end(), 0u);
  std::sort(from.begin(), from.end(), [&](uint32_t a, uint32_t b) {
    const int byKey = keyOf(a).compare(keyOf(b));
    return byKey != 0 ? byKey < 0 : a < b;
  });
  std::size_t keyBytes = 0;
  std::size_t keys = 0;
  for (std::size_t j = 0; j < count; ++j) {
    // Equal keys are neighbours after the sort, so comparing with the one before is enough to
    // count each key once.
    if (j > 0 && keyOf(from[j]) == keyOf(from[j - 1])) continue;
    keyBytes += keyOf(from[j]).size();
    ++keys;
  }
  auto kept = std::make_shared<Kept>();
  kept->keys.reserve(keyBytes);
  kept->groups.reserve(keys + 1);
  for (std::size_t j = 0; j < count; ++j) {
    const std::string_view key = keyOf(from[j]);
    if (j > 0 && key == keyOf(from[j - 1])) continue;
    kept->groups.push_back({offset32(kept->keys.size()), offset32(j)});
    kept->keys.append(key);
  }
  // The closing group lets entry i always read its limits from i + 1, and is why size() subtracts
  // one. Keys "b", "a", "b" give the text "ab" and the groups {0,0}, {1,1}, {2,3}.
  kept->groups.push_back({offset32(kept->keys.size()), offset32(count)});
  // The symbols put in place by following each cycle of the permutation: no second block of them.
  std::vector<Symbol>& symbols = run.symbols_;
  // Cannot be mistaken for a position: offset32(count) has just bounded the count, so the largest
  // index lies below it.
  constexpr uint32_t kPlaced = UINT32_MAX;
  for (std::size_t start = 0; start < count; ++start) {
    if (from[start] == kPlaced) continue;
    if (from[start] == start) {
      from[start] = kPlaced;
      continue;
    }
    // Lifting one symbol out opens the gap that the cycle fills. With from = {2, 0, 1}, place 0
    // takes symbol 2, place 2 takes symbol 1, and place 1 takes the held symbol 0.
    Symbol held = std::move(symbols[start]);
    std::size_t at = start;
    while (true) {
      const std::size_t next = from[at];
      from[at] = kPlaced;
      if (next == start) {
        symbols[at] = std::move(held);
        break;
      }
      symbols[at] = std::move(symbols[next]);
      at = next;
    }
  }
  symbols.shrink_to_fit();  // kept as long as the parse: no room for more
  kept->symbols = std::move(symbols);
  kept_ = std::move(kept);
}

std::shared_ptr<const SymbolTable> sharedTable(SymbolRun run) {
  static const std::shared_ptr<const SymbolTable> kNone = std::make_shared<const SymbolTable>();
  if (run.size() == 0) return kNone;
  return std::make_shared<const SymbolTable>(std::move(run));
}

bool SymbolTable::holds(const Symbol* symbol) const {
  if (!kept_ || kept_->symbols.empty()) return false;
  // std::less orders pointers even when they belong to different blocks, where the built-in <
  // promises no consistent result.
  const std::less<const Symbol*> before;
  return !before(symbol, kept_->symbols.data()) && before(symbol, kept_->symbols.data() + kept_->symbols.size());
}

SymbolTable::const_iterator SymbolTable::lower_bound(std::string_view key) const {
  std::size_t low = 0;
  // The answer stays within low..high, so a key above all others gives end(). An empty table skips
  // the loop, and keyAt never touches the null kept_.
  std::size_t high = size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (keyAt(middle) < key)
      low = middle + 1;
    else
      high = middle;
  }
  return {this, low};
}

SymbolTable::const_iterator SymbolTable::find(std::string_view key) const {
  const const_iterator found = lower_bound(key);
  // end() has to be ruled out first, since dereferencing it would read a group past the last.
  return found != end() && (*found).first == key ? found : end();
}

}  // namespace corvane::services
