/*
 * Lists the words that spell one name with what each denotes, and keeps such lists with the parse
 * for reuse while the index and scope tables stay the same. The name's entry is found under a
 * lock, but its words are made outside it, so a slow making holds up only those who ask for the
 * same entry.
 */
#include "services/queries/occurrence_table.h"

#include <algorithm>
#include <list>
#include <mutex>

namespace corvane::services {
namespace {

// The names whose words a parse keeps at most.
constexpr std::size_t kKeptNames = 32;

// The words of one name, made once.
struct NameWords {
  std::string key;
  TablesIdentity tables;
  std::once_flag made;
  std::shared_ptr<const SpelledWords> words;
};

// What a parse keeps: its most recently asked names first.
class KeptNames {
 public:
  std::shared_ptr<NameWords> entry(const std::string& key, const std::shared_ptr<const void>& index,
                                   const std::shared_ptr<const void>& scopes) const {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(names_.begin(), names_.end(), [&](const auto& kept) { return kept->key == key; });
    // An entry made from other tables is stale: it is dropped below and a fresh one takes its
    // place, so a key is held at most once.
    if (it != names_.end() && (*it)->tables.same(index, scopes)) {
      names_.splice(names_.begin(), names_, it);
      return names_.front();
    }
    if (it != names_.end()) names_.erase(it);
    auto made = std::make_shared<NameWords>();
    made->key = key;
    made->tables = TablesIdentity{index, scopes};
    names_.push_front(made);
    // Drops the name asked for longest ago; a caller still using that entry keeps it alive through
    // its own pointer.
    if (names_.size() > kKeptNames) names_.pop_back();
    return made;
  }

 private:
  // Shared as a table of its parse, which is immutable: what it keeps changes under its lock.
  mutable std::mutex mutex_;
  mutable std::list<std::shared_ptr<NameWords>> names_;
};

// Its address is the key, not its value.
constexpr char kKeptNamesTable = 0;  // tells the table apart among those kept with a parse

}  // namespace

void SpelledWords::add(std::size_t begin, std::size_t end, const std::optional<Loc>& denotation) {
  // Stays -1 for a word that denotes nothing.
  int32_t at = -1;
  if (denotation) {
    auto found = std::find(denotations.begin(), denotations.end(), *denotation);
    // Taken before the push, which may invalidate `found`; for a new denotation it equals the old
    // size, the index it is about to get.
    at = static_cast<int32_t>(found - denotations.begin());
    if (found == denotations.end()) denotations.push_back(*denotation);
  }
  words.push_back(Word{static_cast<uint32_t>(begin), static_cast<uint32_t>(end), at});
}

void SpelledWords::append(const SpelledWords& later) {
  // Maps indexes in `later` to indexes here: appending denotations [B, C] to [A, B] gives [1, 2].
  std::vector<int32_t> at;
  at.reserve(later.denotations.size());
  for (const Loc& denotation : later.denotations) {
    auto found = std::find(denotations.begin(), denotations.end(), denotation);
    at.push_back(static_cast<int32_t>(found - denotations.begin()));
    if (found == denotations.end()) denotations.push_back(denotation);
  }
  for (Word word : later.words) {
    if (word.denotation >= 0) word.denotation = at[static_cast<std::size_t>(word.denotation)];
    words.push_back(word);
  }
}

std::size_t SpelledWords::heldBytes() const {
  std::size_t bytes = sizeof(*this) + words.capacity() * sizeof(Word);
  for (const Loc& loc : denotations) bytes += sizeof(Loc) + loc.locFName.capacity();
  return bytes;
}

std::shared_ptr<const SpelledWords> spelledWordsOf(const parser::ParseResult& parse, const std::string& key,
                                                   const std::shared_ptr<const void>& index,
                                                   const std::shared_ptr<const void>& scopes,
                                                   const std::function<SpelledWords()>& make) {
  // Without both tables there is nothing to tell a stale entry by, so the words are made anew and
  // not kept.
  if (!index || !scopes) return std::make_shared<const SpelledWords>(make());
  auto kept = std::static_pointer_cast<const KeptNames>(
      parse.derived(&kKeptNamesTable, [] { return std::make_shared<const KeptNames>(); }));
  std::shared_ptr<NameWords> entry = kept->entry(key, index, scopes);
  // Should `make` throw, the flag stays unset and the next caller tries again.
  std::call_once(entry->made, [&] { entry->words = std::make_shared<const SpelledWords>(make()); });
  return entry->words;
}

}  // namespace corvane::services
