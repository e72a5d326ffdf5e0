#include "services/queries/parse_occurrences.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <optional>
#include <tuple>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "parser/lexical/name_key.h"
#include "parser/lexical/reserved_words.h"
#include "services/cursor/text_pieces.h"
#include "services/cursor/word_places.h"
#include "services/queries/occurrence_denotation.h"
#include "services/denotation/scopes/request_resolution.h"
#include "services/denotation/types/implicit_operations.h"
#include "services/denotation/types/kept_implicit_operations.h"

namespace corvane::services {
namespace {

// The words resolved between two calls of `between`: how long work ahead runs (a fraction of a
// millisecond) before it looks for requests to step aside for.
constexpr std::size_t kWordsPerLook = 32;

// Where the table of a parse is kept: made by the work ahead, read by the requests, replaced whole;
// or the parse of the same text whose table serves it, for as long as that parse lives.
struct OccurrencesSlot {
  mutable std::atomic<std::shared_ptr<const ParseOccurrences>> table;
  mutable std::atomic<std::weak_ptr<const parser::ParseResult>> sameText;
};

constexpr char kOccurrencesSlot = 0;  // tells the slot apart among the tables kept with a parse

const OccurrencesSlot& slotOf(const parser::ParseResult& parse) {
  return *std::static_pointer_cast<const OccurrencesSlot>(
      parse.derived(&kOccurrencesSlot, [] { return std::make_shared<const OccurrencesSlot>(); }));
}

auto placeOf(const Loc& loc) { return std::tuple(loc.locLine, loc.name.line, loc.name.character, loc.name.units); }

// The names of the files that declarations stand in, each kept once for every table: they are few
// beside the tables that name them, and outlive none of them by much.
class FileNames {
 public:
  const std::string* interned(const std::string& name) {
    std::lock_guard lock(mutex_);
    return &*names_.insert(name).first;
  }
  const std::string* find(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto found = names_.find(name);
    return found == names_.end() ? nullptr : &*found;
  }

 private:
  mutable std::mutex mutex_;
  std::unordered_set<std::string> names_;
};

FileNames& fileNames() {
  static FileNames* names = new FileNames;  // never destroyed: tables may outlive static destruction
  return *names;
}

const std::string* internedFileName(const std::string& name) { return fileNames().interned(name); }
const std::string* findInternedFileName(const std::string& name) { return fileNames().find(name); }

struct LocHash {
  std::size_t operator()(const Loc& loc) const {
    std::size_t hash = std::hash<std::string>()(loc.locFName);
    for (uint64_t part : {static_cast<uint64_t>(loc.locLine), uint64_t{loc.name.line}, uint64_t{loc.name.character},
                          uint64_t{loc.name.units}})
      hash = hash * 1000003u ^ std::hash<uint64_t>()(part);
    return hash;
  }
};


// The words of `code` that may name a declaration (all but the reserved ones), where each begins.
std::vector<uint32_t> namingWords(std::string_view code) {
  std::vector<uint32_t> spelled;
  forEachTextPiece(code, 0, [&](TextPiece piece, std::size_t begin, std::size_t end, bool) {
    if (piece == TextPiece::Word && !parser::isReservedIn(parser::ReservedSet::Identifiers,
                                                          code.substr(begin, end - begin)))
      spelled.push_back(static_cast<uint32_t>(begin));
    return true;
  });
  return spelled;
}

// What words of a parse denote, gathered for its table: each declaration once.
struct Found {
  std::vector<uint32_t> begins;
  std::vector<uint32_t> at;
  std::vector<Loc> denotations;
  std::unordered_map<Loc, uint32_t, LocHash> known;
  std::vector<uint32_t> chosenByTypes;  // key hashes

  void add(uint32_t begin, Loc denotation) {
    auto [found, added] = known.try_emplace(denotation, static_cast<uint32_t>(denotations.size()));
    if (added) denotations.push_back(std::move(denotation));
    begins.push_back(begin);
    at.push_back(found->second);
  }

  // The table of them, its words in text order.
  std::shared_ptr<const ParseOccurrences> table(const std::string& file, TablesIdentity tables,
                                                std::shared_ptr<const TablesChange> change) {
    if (!std::is_sorted(begins.begin(), begins.end())) {
      std::vector<uint32_t> order(begins.size());
      std::iota(order.begin(), order.end(), 0);
      std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return begins[a] < begins[b]; });
      std::vector<uint32_t> sortedBegins;
      std::vector<uint32_t> sortedAt;
      for (uint32_t each : order) {
        sortedBegins.push_back(begins[each]);
        sortedAt.push_back(at[each]);
      }
      begins.swap(sortedBegins);
      at.swap(sortedAt);
    }
    return std::make_shared<const ParseOccurrences>(file, std::move(tables), std::move(begins), denotations, at,
                                                    std::move(change), std::move(chosenByTypes));
  }
};

// Whether the word at `begin` of `code` follows a dot or a tick on its line: a selected name or an
// attribute, whose declaration its prefix's type may choose (a record's element).
bool afterPrefix(std::string_view code, std::size_t begin) {
  std::size_t before = begin;
  while (before > 0 && (code[before - 1] == ' ' || code[before - 1] == '\t')) --before;
  return before > 0 && (code[before - 1] == '.' || code[before - 1] == '\'');
}

// Resolves the words of `parse` at `spelled` against `index` and `scopes`, the text read as
// `file`, into `found`; false when `between()` said to stop.
bool resolveInto(Found& found, const QueryContext& ide, const Database& index, const ScopeTables& scopes,
                 const ParseResultPtr& parse, const std::string& file, const std::vector<uint32_t>& spelled,
                 const std::function<bool()>& between) {
  const RequestText text(parse->text, std::shared_ptr<const text::LineIndex>(parse, &parse->lines()));
  // Neighbouring words mostly stand in one unit and see alike: what they see is kept for all the
  // words, stepping aside for requests between them making none of it again.
  const UnitSightsKept units;
  const ImplicitOperationsKept implicit;
  for (std::size_t i = 0; i < spelled.size(); ++i) {
    if (i % kWordsPerLook == 0 && !between()) return false;
    bool byTypes = false;
    std::optional<Loc> denotation =
        occurrenceDenotation(ide, scopes, index, occurrenceAt(file, text, spelled[i]), parse, nullptr, &byTypes);
    const std::string_view code = text;
    if (byTypes || afterPrefix(code, spelled[i])) {
      found.chosenByTypes.push_back(
          WordPlaces::hashOfWord(code.substr(spelled[i], wordEndFrom(code, spelled[i]) - spelled[i])));
    }
    if (denotation) found.add(spelled[i], std::move(*denotation));
  }
  return true;
}

// Whether a word written `word` (its key hashing to `keyHash`) may denote otherwise after `change`,
// whatever it denoted before.
bool mayNowDenoteOtherwise(const TablesChange& change, std::string_view word, uint32_t keyHash) {
  if (std::binary_search(change.keys.begin(), change.keys.end(), keyHash)) return true;
  constexpr std::size_t kLongestOperationName = 10;  // `deallocate`, `file_close`
  return change.types && word.size() <= kLongestOperationName && namesImplicitOperation(parser::nameKey(word));
}

bool usable(const ParseResultPtr& parse, const std::shared_ptr<const Database>& index,
            const std::shared_ptr<const ScopeTables>& scopes) {
  return parse && parse->succeeded() && parse->text && index && scopes && parse->text->size() <= UINT32_MAX;
}

void keep(const ParseResultPtr& parse, std::shared_ptr<const ParseOccurrences> table) {
  slotOf(*parse).table.store(std::move(table), std::memory_order_release);
}

std::optional<ChangeOrigin> originOf(const std::shared_ptr<const TablesChange>& change) {
  if (!change) return std::nullopt;
  return change->origin();
}

}  // namespace

ParseOccurrences::ParseOccurrences(std::string file, TablesIdentity tables, std::vector<uint32_t> begins,
                                   const std::vector<Loc>& denotations, const std::vector<uint32_t>& at,
                                   std::shared_ptr<const TablesChange> change, std::vector<uint32_t> chosenByTypes)
    : file_(std::move(file)), tables_(std::move(tables)), origin_(originOf(change)) {
  auto held = std::make_shared<Held>();
  held->words.resize(begins.size());
  held->chosenByTypes = std::move(chosenByTypes);
  std::vector<uint32_t>& chosen = held->chosenByTypes;
  std::sort(chosen.begin(), chosen.end());
  chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
  chosen.shrink_to_fit();
  std::vector<const std::string*> files;
  files.reserve(denotations.size());
  for (const Loc& denotation : denotations) files.push_back(internedFileName(denotation.locFName));
  // The declarations in the order of their files and places, and each one's rank in it.
  std::vector<uint32_t> order(denotations.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    if (files[a] != files[b]) return std::less<const std::string*>()(files[a], files[b]);
    return placeOf(denotations[a]) < placeOf(denotations[b]);
  });
  std::vector<uint32_t> rank(denotations.size());
  for (std::size_t i = 0; i < order.size(); ++i) rank[order[i]] = static_cast<uint32_t>(i);
  // Each declaration's words after those of the declarations before it, in text order.
  std::vector<uint32_t> first(denotations.size() + 1, 0);
  for (uint32_t each : at) ++first[rank[each] + 1];
  std::partial_sum(first.begin(), first.end(), first.begin());
  held->denoted.reserve(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Loc& denotation = denotations[order[i]];
    if (held->files.empty() || held->files.back().file != files[order[i]])
      held->files.push_back(FileDenoted{files[order[i]], static_cast<uint32_t>(i)});
    held->denoted.push_back(Denoted{static_cast<uint32_t>(denotation.locLine), denotation.name, first[i]});
  }
  std::vector<uint32_t> next(first.begin(), first.end() - 1);
  for (std::size_t i = 0; i < begins.size(); ++i) held->words[next[rank[at[i]]]++] = begins[i];
  held_ = std::move(held);
}

std::shared_ptr<const ParseOccurrences> ParseOccurrences::heldFor(
    TablesIdentity tables, const std::shared_ptr<const TablesChange>& change) const {
  return std::shared_ptr<const ParseOccurrences>(new ParseOccurrences(file_, std::move(tables), originOf(change), held_));
}

std::span<const ParseOccurrences::Denoted> ParseOccurrences::denotedIn(const std::string& file) const {
  const std::string* interned = findInternedFileName(file);
  auto before = [](const FileDenoted& each, const std::string* name) {
    return std::less<const std::string*>()(each.file, name);
  };
  const std::vector<FileDenoted>& ofFiles = held_->files;
  auto found = std::lower_bound(ofFiles.begin(), ofFiles.end(), interned, before);
  if (!interned || found == ofFiles.end() || found->file != interned) return {};
  const std::size_t end = found + 1 != ofFiles.end() ? (found + 1)->first : held_->denoted.size();
  return std::span(held_->denoted).subspan(found->first, end - found->first);
}

std::span<const uint32_t> ParseOccurrences::wordsOf(const Denoted& denoted) const {
  const std::vector<Denoted>& all = held_->denoted;
  const std::size_t index = static_cast<std::size_t>(&denoted - all.data());
  const std::size_t end = index + 1 < all.size() ? all[index + 1].first : held_->words.size();
  return std::span(held_->words).subspan(denoted.first, end - denoted.first);
}

std::size_t ParseOccurrences::heldBytes() const {
  return sizeof(*this) + file_.capacity() + sizeof(Held) + held_->files.capacity() * sizeof(FileDenoted) +
         held_->denoted.capacity() * sizeof(Denoted) + held_->words.capacity() * sizeof(uint32_t);
}

std::shared_ptr<const ParseOccurrences> keptOccurrences(const parser::ParseResult& parse) {
  const OccurrencesSlot& slot = slotOf(parse);
  if (auto table = slot.table.load(std::memory_order_acquire)) return table;
  const ParseResultPtr same = slot.sameText.load(std::memory_order_acquire).lock();
  return same ? slotOf(*same).table.load(std::memory_order_acquire) : nullptr;
}

void shareOccurrences(const parser::ParseResult& parse, const ParseResultPtr& same) {
  if (same && same.get() != &parse) slotOf(parse).sameText.store(same, std::memory_order_release);
}

bool carriesOver(const ParseOccurrences& table, const TablesChange* change, const parser::ParseResult& parse) {
  if (!change || change->reshapes || change->movesSightOf(parse)) return false;
  const std::optional<ChangeOrigin>& made = table.origin();
  if (!made) return change->floor == 0 && change->from.same(table.tables());
  return change->from.same(made->from) && !made->edited && made->updates <= change->updates &&
         made->updates >= change->floor;
}

bool leavesAlone(const TablesChange& change, std::string_view key, const std::string& declaredIn) {
  return !std::binary_search(change.keys.begin(), change.keys.end(), WordPlaces::hashOfKey(key)) &&
         !std::binary_search(change.files.begin(), change.files.end(), declaredIn) &&
         !(change.types && namesImplicitOperation(key));
}

void makeOccurrences(const QueryContext& ide, const std::shared_ptr<const Database>& index,
                     const std::shared_ptr<const ScopeTables>& scopes, const ParseResultPtr& parse,
                     const std::string& file, const std::function<bool()>& between) {
  if (!usable(parse, index, scopes)) return;
  Found found;
  if (resolveInto(found, ide, *index, *scopes, parse, file, namingWords(*parse->text), between))
    keep(parse, found.table(file, TablesIdentity{index, scopes}, nullptr));
}

bool refreshOccurrences(const QueryContext& ide, const std::shared_ptr<const Database>& index,
                        const std::shared_ptr<const ScopeTables>& scopes,
                        const std::shared_ptr<const TablesChange>& change, const ParseResultPtr& parse,
                        const std::string& file, const std::function<bool()>& between) {
  if (!usable(parse, index, scopes)) return true;
  const std::shared_ptr<const ParseOccurrences> before = slotOf(*parse).table.load(std::memory_order_acquire);
  // Found against a change of as many updates as `change`: a later change that leaves the updates
  // before out still holds it.
  auto heldAsItStands = [&] {
    if (change && (!before->origin() || before->origin()->updates < change->updates))
      keep(parse, before->heldFor(before->tables(), change));
    return true;
  };
  if (before && before->file() == file && before->tables().same(index, scopes))
    return heldAsItStands();
  const std::string_view code = *parse->text;
  Found found;
  if (!before || before->file() != file || !carriesOver(*before, change.get(), *parse)) {
    if (!resolveInto(found, ide, *index, *scopes, parse, file, namingWords(code), between)) return false;
    keep(parse, found.table(file, TablesIdentity{index, scopes}, change));
    return true;
  }
  // The words that may denote otherwise: those spelled like a changed text's, those whose
  // declaration types chose, and those that denoted a changed file's declaration; the others keep
  // what they denoted.
  auto stale = [&](uint32_t begin) {
    const std::string_view word = code.substr(begin, wordEndFrom(code, begin) - begin);
    const uint32_t keyHash = WordPlaces::hashOfWord(word);
    return mayNowDenoteOtherwise(*change, word, keyHash) || before->chosenByTypes(keyHash);
  };
  std::vector<uint32_t> again;
  before->forEachDenoted([&](const std::string& declaredIn, const ParseOccurrences::Denoted& denoted, auto begins) {
    const bool changedFile = std::binary_search(change->files.begin(), change->files.end(), declaredIn);
    const Loc denotation{declaredIn, denoted.line, denoted.name};
    for (const uint32_t begin : begins) {
      if (stale(begin)) continue;
      if (changedFile)
        again.push_back(begin);
      else
        found.add(begin, denotation);
    }
  });
  const WordKeys& keys = wordKeysOf(*parse);
  const bool spellsChanged =
      std::any_of(keys.hashes().begin(), keys.hashes().end(), [&](uint32_t hash) {
        return std::binary_search(change->keys.begin(), change->keys.end(), hash);
      }) ||
      change->types;
  // Nothing may denote otherwise: the table serves the new tables as it stands (its words chosen
  // by types are resolved at the request), not as one made for them.
  if (!spellsChanged && again.empty()) return heldAsItStands();
  // A table for the new tables holds every word anew whose declaration types chose.
  for (const uint32_t begin : namingWords(code))
    if (stale(begin)) again.push_back(begin);
  if (again.empty()) return heldAsItStands();
  std::sort(again.begin(), again.end());
  if (!resolveInto(found, ide, *index, *scopes, parse, file, again, between)) return false;
  keep(parse, found.table(file, TablesIdentity{index, scopes}, change));
  return true;
}

}  // namespace corvane::services
