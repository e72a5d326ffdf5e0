#include "services/queries/parse_occurrences.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <optional>
#include <tuple>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "parser/lexical/reserved_words.h"
#include "services/cursor/text_pieces.h"
#include "services/queries/occurrence_denotation.h"
#include "services/denotation/scopes/request_resolution.h"
#include "services/denotation/types/kept_implicit_operations.h"

namespace corvane::services {
namespace {

// The words resolved between two calls of `between`: what the sights kept for neighbouring words
// serve, and how long work ahead runs before it looks for requests to step aside for.
constexpr std::size_t kWordsPerRun = 256;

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

}  // namespace

ParseOccurrences::ParseOccurrences(std::string file, TablesIdentity tables, std::vector<uint32_t> begins,
                                   const std::vector<Loc>& denotations, const std::vector<uint32_t>& at)
    : file_(std::move(file)), tables_(std::move(tables)), words_(begins.size()) {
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
  denoted_.reserve(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Loc& denotation = denotations[order[i]];
    if (files_.empty() || files_.back().file != files[order[i]])
      files_.push_back(FileDenoted{files[order[i]], static_cast<uint32_t>(i)});
    denoted_.push_back(Denoted{static_cast<uint32_t>(denotation.locLine), denotation.name, first[i]});
  }
  std::vector<uint32_t> next(first.begin(), first.end() - 1);
  for (std::size_t i = 0; i < begins.size(); ++i) words_[next[rank[at[i]]]++] = begins[i];
}

std::span<const ParseOccurrences::Denoted> ParseOccurrences::denotedIn(const std::string& file) const {
  const std::string* interned = findInternedFileName(file);
  auto before = [](const FileDenoted& each, const std::string* name) {
    return std::less<const std::string*>()(each.file, name);
  };
  auto found = std::lower_bound(files_.begin(), files_.end(), interned, before);
  if (!interned || found == files_.end() || found->file != interned) return {};
  const std::size_t end = found + 1 != files_.end() ? (found + 1)->first : denoted_.size();
  return std::span(denoted_).subspan(found->first, end - found->first);
}

std::span<const uint32_t> ParseOccurrences::wordsOf(const Denoted& denoted) const {
  const std::size_t index = static_cast<std::size_t>(&denoted - denoted_.data());
  const std::size_t end = index + 1 < denoted_.size() ? denoted_[index + 1].first : words_.size();
  return std::span(words_).subspan(denoted.first, end - denoted.first);
}

std::size_t ParseOccurrences::heldBytes() const {
  return sizeof(*this) + file_.capacity() + files_.capacity() * sizeof(FileDenoted) +
         denoted_.capacity() * sizeof(Denoted) + words_.capacity() * sizeof(uint32_t);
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

void makeOccurrences(const QueryContext& ide, const std::shared_ptr<const Database>& index,
                     const std::shared_ptr<const ScopeTables>& scopes, const ParseResultPtr& parse,
                     const std::string& file, const std::function<bool()>& between) {
  if (!parse || !parse->succeeded() || !parse->text || !index || !scopes) return;
  const std::string_view code = *parse->text;
  if (code.size() > UINT32_MAX) return;
  std::vector<uint32_t> spelled;
  forEachTextPiece(code, 0, [&](TextPiece piece, std::size_t begin, std::size_t end, bool) {
    if (piece == TextPiece::Word && !parser::isReservedIn(parser::ReservedSet::Identifiers,
                                                          code.substr(begin, end - begin)))
      spelled.push_back(static_cast<uint32_t>(begin));
    return true;
  });
  const RequestText text(parse->text, std::shared_ptr<const text::LineIndex>(parse, &parse->lines()));
  std::vector<uint32_t> begins;
  std::vector<uint32_t> at;
  std::vector<Loc> denotations;
  std::unordered_map<Loc, uint32_t, LocHash> known;
  for (std::size_t run = 0; run < spelled.size(); run += kWordsPerRun) {
    if (!between()) return;
    // Neighbouring words mostly stand in one unit and see alike, as a references request's runs.
    const UnitSightsKept units;
    const ImplicitOperationsKept implicit;
    for (std::size_t i = run; i < std::min(spelled.size(), run + kWordsPerRun); ++i) {
      std::optional<Loc> denotation =
          occurrenceDenotation(ide, *scopes, *index, occurrenceAt(file, text, spelled[i]), parse);
      if (!denotation) continue;
      auto [found, added] = known.try_emplace(*denotation, static_cast<uint32_t>(denotations.size()));
      if (added) denotations.push_back(std::move(*denotation));
      begins.push_back(spelled[i]);
      at.push_back(found->second);
    }
  }
  auto made = std::make_shared<const ParseOccurrences>(file, TablesIdentity{index, scopes},
                                                       std::move(begins), denotations, at);
  slotOf(*parse).table.store(std::move(made), std::memory_order_release);
}

}  // namespace corvane::services
