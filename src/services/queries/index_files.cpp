/*
 * Gathers facts that need a pass over whole index tables, and keeps them for as long as requests
 * ask about the same database. `IndexFiles::of` hands out the shared object under a lock; each
 * accessor then fills its own container once, behind its own once flag, and afterwards only reads
 * it. The containers hold pointers and views into the rows of the index, so a caller must keep the
 * database alive while it uses a result.
 */
#include "services/queries/index_files.h"

#include <unordered_set>

#include "parser/lexical/name_key.h"

namespace corvane::services {
namespace {

// Hashes the key pointed at, not the pointer, so that equal keys held by different rows fall in
// one bucket. It has to agree with `SameUnitKey`.
struct UnitKeyHash {
  std::size_t operator()(const UnitKey* key) const {
    return std::hash<std::string>()(key->library) * 31 ^ std::hash<std::string>()(key->unit);
  }
};
struct SameUnitKey {
  bool operator()(const UnitKey* a, const UnitKey* b) const { return *a == *b; }
};
// The files that declare each key of a table.
using FilesByKey = std::unordered_map<const UnitKey*, std::vector<const std::string*>, UnitKeyHash, SameUnitKey>;

template <class Table>
FilesByKey filesByKey(const Table& table) {
  // Neither keys nor file names are copied: both point into the rows of `table`, which must
  // outlive the map.
  FilesByKey files;
  table.forEachRow([&](int64_t, const auto& row) { files[&row.rowKey].push_back(&row.rowFile.str()); });
  return files;
}

// Adds to `secondary` the file of each row of `table` under those of the files declaring its key.
template <class Table>
void addSecondaryRows(const Table& table, const FilesByKey& declaring,
                      std::unordered_map<std::string_view, std::vector<const std::string*>>& secondary) {
  // With package `p` declared in a.vhd and its body in b.vhd, `secondary` gets b.vhd under a.vhd.
  // Repeats are kept: two bodies in b.vhd for two packages of a.vhd list b.vhd twice.
  table.forEachRow([&](int64_t, const auto& row) {
    if (auto found = declaring.find(&row.rowKey); found != declaring.end())
      for (const std::string* file : found->second) secondary[*file].push_back(&row.rowFile.str());
  });
}

}  // namespace

std::shared_ptr<const IndexFiles> IndexFiles::of(const std::shared_ptr<const Database>& index) {
  static std::mutex mutex;
  static std::weak_ptr<const Database> kept;
  static std::shared_ptr<const IndexFiles> files;
  std::lock_guard lock(mutex);
  // Ownership is compared, not the address, so a new database placed where a freed one stood still
  // counts as different. The weak pointer lets an old index be freed while this cache remembers
  // it.
  if (!files || kept.owner_before(index) || index.owner_before(kept)) {
    kept = index;
    files = std::make_shared<const IndexFiles>(*index);
  }
  return files;
}

const std::vector<std::pair<const parser::ParseResult*, const std::string*>>& IndexFiles::parses() const {
  std::call_once(parsesMade_, [&] {
    std::unordered_set<const parser::ParseResult*> seen;
    auto add = [&](const auto& table) {
      table.forEachRow([&](int64_t, const auto& row) {
        // A file that declares several units has one parse shared by several rows; `seen` lets it
        // through the first time only. Rows without a parse, or whose parse has no text, are
        // passed over.
        const parser::ParseResult* parse = row.rowValue.parsed.get();
        if (parse && parse->text && seen.insert(parse).second) parses_.emplace_back(parse, &row.rowFile.str());
      });
    };
    add(index_.packageTable);
    add(index_.packageBodyTable);
    add(index_.entityTable);
    add(index_.packageInstanceTable);
    add(index_.configurationTable);
    add(index_.contextTable);
    add(index_.architectureTable);
  });
  return parses_;
}

const std::vector<const std::string*>* IndexFiles::secondaryFilesOf(std::string_view file) const {
  std::call_once(secondaryMade_, [&] {
    addSecondaryRows(index_.packageBodyTable, filesByKey(index_.packageTable), secondary_);
    addSecondaryRows(index_.architectureTable, filesByKey(index_.entityTable), secondary_);
  });
  // Null, not an empty list, is the answer for a file without secondary units.
  auto found = secondary_.find(file);
  return found == secondary_.end() ? nullptr : &found->second;
}

const std::vector<const PackageTable::TableRow*>* IndexFiles::packagesInstantiating(const std::string& unit) const {
  std::call_once(instancesMade_, [&] {
    index_.packageTable.forEachRow([&](int64_t, const PackageTable::TableRow& row) {
      for (const auto& [key, symbols] : row.rowValue.importer.declarations.table())
        for (const Symbol& symbol : symbols)
          if (const auto* instance = std::get_if<PackageInstanceS>(&symbol.symbolKind)) {
            // The map is keyed by name key, so `unit` must be one too. Looking at the last row is
            // enough to find a repeat, because the declarations of one package are all visited
            // before those of the next.
            std::vector<const PackageTable::TableRow*>& rows =
                instantiating_[parser::nameKey(instance->instance->instantiatedPackage)];
            // A package declaring two instances of one package is one row.
            if (rows.empty() || rows.back() != &row) rows.push_back(&row);
          }
    });
  });
  auto found = instantiating_.find(unit);
  return found == instantiating_.end() ? nullptr : &found->second;
}

}  // namespace corvane::services
