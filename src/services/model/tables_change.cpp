#include "services/model/tables_change.h"

#include <algorithm>
#include <iterator>

#include "services/cursor/word_places.h"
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
    if (std::holds_alternative<syntax::PackageTop>(unit) && keys.mayHold("new")) return true;
  }
  return false;
}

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

bool TablesChange::add(const ParseResultPtr& before, const ParseResultPtr& after) {
  if (before && after && before->text && after->text && *before->text == *after->text) return false;
  std::vector<uint32_t> merged;
  for (const ParseResultPtr& parse : {before, after}) {
    if (!parse || !parse->text) continue;
    files.insert(std::lower_bound(files.begin(), files.end(), parse->fileName), parse->fileName);
    const WordKeys& keysOfText = wordKeysOf(*parse);
    // Told by the reserved word every type declaration writes.
    types = types || keysOfText.mayHold("type");
    reshapes = reshapes || reshapesSight(*parse, keysOfText);
    const std::vector<uint32_t>& words = keysOfText.hashes();
    merged.clear();
    std::set_union(keys.begin(), keys.end(), words.begin(), words.end(), std::back_inserter(merged));
    keys.swap(merged);
  }
  files.erase(std::unique(files.begin(), files.end()), files.end());
  return true;
}

}  // namespace corvane::services
