#include "services/index/kept_declarations.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "services/index/caseless_places.h"
#include "services/project/processor_count.h"
#include "services/threads/parallel_sort.h"

namespace corvane::services {

namespace {
// How many names a part looks up alone while its table is being made: a request reads few.
constexpr std::size_t kNamesAlone = 8;
// Below this many declarations a run is not worth a thread of its own.
constexpr std::size_t kDeclarationsPerRun = 32768;
constexpr std::size_t kMostRuns = 8;
// Below this many bytes of text a search is not worth a thread of its own.
constexpr std::size_t kBytesPerRun = std::size_t{1} << 22;
}  // namespace

std::optional<std::vector<std::size_t>> placesSpelling(std::string_view text, std::size_t begin,
                                                       std::string_view word) {
  if (word.empty() || std::any_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
    return std::nullopt;
  if (word.find('k') != std::string_view::npos && text.find("\xE2\x84\xAA", begin) != std::string_view::npos)
    return std::nullopt;
  begin = std::min(begin, text.size());
  const auto cores = static_cast<std::size_t>(processorCount());
  const std::size_t runs = std::clamp<std::size_t>((text.size() - begin) / kBytesPerRun, 1, std::min(cores, kMostRuns));
  std::vector<std::vector<std::size_t>> found(runs);
  gatherRuns(runs, [&](std::size_t k) {
    const std::size_t size = text.size() - begin;
    appendCaselessPlaces(text, begin + size * k / runs, begin + size * (k + 1) / runs, word, found[k]);
  });
  std::vector<std::size_t> places = std::move(found.front());
  for (std::size_t k = 1; k < runs; ++k) places.insert(places.end(), found[k].begin(), found[k].end());
  return places;
}

std::shared_ptr<const KeptDeclarations> noDeclarations() {
  static const std::shared_ptr<const KeptDeclarations> kNone = std::make_shared<const KeptDeclarations>();
  return kNone;
}

std::size_t declarationRuns(std::size_t items) {
  const auto cores = static_cast<std::size_t>(processorCount());
  return std::clamp<std::size_t>(items / kDeclarationsPerRun, 1, std::min(cores, kMostRuns));
}

void gatherRuns(std::size_t runs, const std::function<void(std::size_t)>& gather) {
  // What a run throws (out of memory, say) is thrown here, where one walk would have thrown it,
  // not left to end the process on the run's thread.
  std::vector<std::exception_ptr> failures(runs);
  runSideBySide(runs, [&](std::size_t k) {
    try {
      gather(k);
    } catch (...) {
      failures[k] = std::current_exception();
    }
  });
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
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
  std::lock_guard lock(mutex_);
  if (auto named = namedSymbols_.find(key); named != namedSymbols_.end()) return named->second;
  if (waited_) return in(*waited_);
  bool beingMade = false;
  if (std::shared_ptr<const void> made = parse_->derivedIfMade(items_, beingMade))
    return in(*std::static_pointer_cast<const KeptDeclarations>(made));
  // Each name alone reads every item: a reader of many waits for the table instead.
  if (namedSymbols_.size() >= kNamesAlone) return in(waitedLocked());
  return namedSymbols_.emplace(std::string(key), gatherNamed_(*parse_, items_, key)).first->second;
}

const SymbolTable& PartDeclarations::table() const {
  if (made_) return made_->symbols;
  std::lock_guard lock(mutex_);
  return waitedLocked().symbols;
}

const KeptDeclarations& PartDeclarations::waitedLocked() const {
  if (!waited_) waited_ = gatherAll_(*parse_, items_);
  return *waited_;
}

bool samePart(const PartDeclarations* a, const PartDeclarations* b) {
  if (!a || !b) return a == b;
  if (a->made_ || b->made_) return a->made_ == b->made_;
  return a->parse_ == b->parse_ && a->items_ == b->items_;
}

}  // namespace corvane::services
