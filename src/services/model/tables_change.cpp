/*
 * Works out which words, units and files an update of one file may affect elsewhere, by comparing
 * what its text exports before and after. TablesChange::record turns each update into a numbered
 * step and merges its sets into running totals; markApplied flags the step once the tables reflect
 * it, and rebased rebuilds the totals from the steps still needed. The set vectors stay sorted
 * throughout, because merging and look-up both depend on it.
 */
#include "services/model/tables_change.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>
#include <variant>

#include "parser/lexical/name_key.h"
#include "services/cursor/word_places.h"
#include "services/model/text_exports.h"
#include "syntax/design_units.h"

namespace corvane::services {
namespace {

// Whether `parse` declares a context or instantiates a package, as a design unit or, where it
// may, inside a package.
bool reshapesSight(const parser::ParseResult& parse, const WordKeys& keys) {
  for (const auto& item : parse.designFile) {
    const syntax::DesignUnit& unit = item.value.designUnit.value;
    if (std::holds_alternative<syntax::ContextTop>(unit) || std::holds_alternative<syntax::PackageInstantiationTop>(unit))
      return true;
    // The package's contents are not walked: a text that may hold the word "new" is enough, so the
    // answer can be true without an instantiation but errs on the side of more resolving.
    if (std::holds_alternative<syntax::PackageTop>(unit) && keys.mayHold("new")) return true;
  }
  return false;
}

// Compares control blocks, not addresses, so new tables built where old ones were freed are not
// taken for them. The expiry test also keeps an empty identity from matching a null pointer.
bool sameOwner(const std::weak_ptr<const void>& kept, const std::shared_ptr<const void>& other) {
  return !kept.owner_before(other) && !other.owner_before(kept) && !kept.expired();
}

}  // namespace

bool TablesIdentity::same(const std::shared_ptr<const void>& otherIndex,
                          const std::shared_ptr<const void>& otherScopes) const {
  return sameOwner(index, otherIndex) && sameOwner(scopes, otherScopes);
}

// Tables that are gone are still told apart: their control blocks live as long as the identities do.
bool TablesIdentity::same(const TablesIdentity& other) const {
  auto sameBlock = [](const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
  };
  return sameBlock(index, other.index) && sameBlock(scopes, other.scopes);
}

namespace {

// `values` (sorted, each once) added to the sorted `into`.
template <class T>
void merge(std::vector<T>& into, const std::vector<T>& values) {
  // std::set_union may not write over its inputs, hence the separate vector. A value in both is
  // kept once: {1, 3} and {3, 5} give {1, 3, 5}.
  std::vector<T> merged;
  merged.reserve(into.size() + values.size());
  std::set_union(into.begin(), into.end(), values.begin(), values.end(), std::back_inserter(merged));
  into.swap(merged);
}

// Whether the key of `name` is among `keys` (sorted).
bool among(const std::vector<std::string>& keys, std::string_view name) {
  return std::binary_search(keys.begin(), keys.end(), parser::nameKey(name));
}

// Compares the name of the unit that is extended, not the extending unit's own; other kinds of
// unit never match.
bool extendsOneOf(const syntax::DesignFile& units, const std::vector<std::string>& keys) {
  for (const auto& item : units) {
    const syntax::DesignUnit& unit = item.value.designUnit.value;
    if (const auto* architecture = std::get_if<syntax::ArchTop>(&unit)) {
      if (among(keys, architecture->architecture.archEntityName.value)) return true;
    } else if (const auto* body = std::get_if<syntax::PackageBodyTop>(&unit)) {
      if (among(keys, body->packageBody.packageBodyName.value)) return true;
    } else if (const auto* configuration = std::get_if<syntax::ConfigurationTop>(&unit)) {
      if (among(keys, configuration->configuration.configurationEntity)) return true;
    }
  }
  return false;
}

}  // namespace

bool ChangedTexts::add(const ParseResultPtr& before, const ParseResultPtr& after) {
  // Compares the texts themselves, so a new parse of an unchanged file counts as no change. Where
  // either text is missing, the comparison below goes ahead.
  if (before && after && before->text && after->text && *before->text == *after->text) return false;
  std::array<TextExports, 2> exports;
  const std::array<const ParseResultPtr*, 2> parses{&before, &after};
  for (std::size_t side = 0; side < 2; ++side) {
    const ParseResultPtr& parse = *parses[side];
    // A skipped side leaves its exports empty, so for a file that is new or gone every primary
    // unit of the other side counts as moved.
    if (!parse || !parse->text) continue;
    // Inserted in sorted place but possibly twice, when both parses carry the same file name; the
    // duplicate is erased after the loop.
    files.insert(std::lower_bound(files.begin(), files.end(), parse->fileName), parse->fileName);
    const WordKeys& keysOfText = wordKeysOf(*parse);
    // Told by the reserved word every type declaration writes.
    types = types || keysOfText.mayHold("type");
    reshapes = reshapes || reshapesSight(*parse, keysOfText);
    exports[side] = textExportsOf(*parse);
    merge(keys, exports[side].declared);
  }
  files.erase(std::unique(files.begin(), files.end()), files.end());
  std::vector<std::string> moved;
  // Keeps the entries found on one side only. The first character of an entry is not part of the
  // name's key and is cut off before hashing, so "xfoo" before and "yfoo" after both stay here but
  // give the same hash, which is then kept once.
  std::set_symmetric_difference(exports[0].primaries.begin(), exports[0].primaries.end(),
                                exports[1].primaries.begin(), exports[1].primaries.end(), std::back_inserter(moved));
  std::vector<uint32_t> movedHashes;
  for (const std::string& unit : moved) movedHashes.push_back(WordPlaces::hashOfKey(std::string_view(unit).substr(1)));
  // The entries were in string order, which says nothing about the order of their hashes, and
  // merge needs sorted input.
  std::sort(movedHashes.begin(), movedHashes.end());
  movedHashes.erase(std::unique(movedHashes.begin(), movedHashes.end()), movedHashes.end());
  merge(movedUnits, movedHashes);
  // An unsure side counts as changed even if both sights compare equal. The extended units of both
  // sides are added, so one named only by the old text is still covered.
  if (exports[0].sight != exports[1].sight || exports[0].sightUnsure || exports[1].sightUnsure)
    for (const TextExports& side : exports) merge(resighted, side.extended);
  return true;
}

bool ChangedTexts::movesSightOf(const parser::ParseResult& parse) const {
  if (!movedUnits.empty() && parse.text) {
    const std::vector<uint32_t>& spelled = wordKeysOf(parse).hashes();
    // Two names that share a hash can only make the answer true too often, which costs extra
    // resolving but misses nothing.
    for (const uint32_t unit : movedUnits)
      if (std::binary_search(spelled.begin(), spelled.end(), unit)) return true;
  }
  return !resighted.empty() &&
         (extendsOneOf(parse.designFile, resighted) || extendsOneOf(parse.unitsCutShort, resighted));
}

// Only ever adds, so a single update cannot be taken out of the totals again; that is why rebased
// starts from empty ones.
void ChangedTexts::add(const ChangedTexts& other) {
  merge(files, other.files);
  merge(keys, other.keys);
  types = types || other.types;
  reshapes = reshapes || other.reshapes;
  merge(movedUnits, other.movedUnits);
  merge(resighted, other.resighted);
}

bool TablesChange::record(const std::string& key, const ParseResultPtr& before, const ParseResultPtr& after) {
  Step step;
  if (!step.texts.add(before, after)) return false;
  // Numbered only after the test above, so an update that changes nothing uses up no number: with
  // `updates` at 4, the next real change becomes step 5.
  step.number = ++updates;
  step.key = key;
  step.after = after.get();
  // Must come before the step is moved into `steps`, which empties its texts.
  add(step.texts);
  steps.push_back(std::move(step));
  return true;
}

// Matches on file and parse address together, so a later update of the same file to another parse
// stays unmarked.
void TablesChange::markApplied(const std::string& key, const parser::ParseResult* after) {
  for (Step& step : steps)
    if (!step.applied && step.key == key && step.after == after) step.applied = true;
}

TablesChange TablesChange::rebased(const TablesChange& reflected, uint64_t newFloor) const {
  TablesChange kept = none(from);
  // The count carries over although steps are dropped, so the next recorded update still gets a
  // fresh number.
  kept.updates = updates;
  kept.edited = edited;
  kept.floor = std::max(floor, newFloor);
  auto before = [](const Step& step, uint64_t number) { return step.number < number; };
  for (const Step& step : steps) {
    // The binary search relies on steps being in rising number order, which record and this loop
    // both keep.
    auto seen = std::lower_bound(reflected.steps.begin(), reflected.steps.end(), step.number, before);
    // The mark that counts is the one in `reflected`, not this record's own: a step applied only
    // since then may be missing from tables taken in between. With steps 3, 4 and 5 here, and 3
    // applied and 4 not applied in `reflected`, steps 4 and 5 are kept.
    if (seen != reflected.steps.end() && seen->number == step.number && seen->applied) continue;
    kept.add(step.texts);
    kept.steps.push_back(step);
  }
  return kept;
}

}  // namespace corvane::services
