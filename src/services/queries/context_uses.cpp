/*
 * Gathers the use clauses a context clause brings in, its own and those of the contexts it
 * references, in the order they are met. contextUses starts a UsesCollector at depth 0; its add
 * calls itself for a referenced context, which find looks for in the open text before the index.
 * The result points into the syntax trees, so they must outlive it.
 */
#include "services/queries/context_uses.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "parser/lexical/name_key.h"

namespace corvane::services {
namespace {

using syntax::ContextDeclaration;
using syntax::ContextItem;
using syntax::Info;

class UsesCollector {
 public:
  explicit UsesCollector(const ContextSources& sources) : sources_(sources) {}

  void add(const ContextClauseItems& items, int depth) {
    for (const Info<ContextItem>& item : items) {
      if (const auto* use = std::get_if<syntax::UseTop>(&item.infoValue)) {
        for (const Info<syntax::Use>& clause : use->useClauses) uses.push_back(&clause);
      } else if (const auto* reference = std::get_if<syntax::ContextRefTop>(&item.infoValue)) {
        // References stop being followed here, but use clauses at this depth are still collected:
        // with a limit of 2, contexts at depths 1 and 2 both give theirs.
        if (depth >= kContextReferenceDepth) continue;
        for (const Info<syntax::ContextName>& name : reference->contextNames) {
          const syntax::ContextName& named = name.infoValue;
          UnitKey key = namedUnitKey(named.contextLibrary.infoValue, named.contextUnit.infoValue, sources_.ownLibraryKey);
          if (seen_.contains(key)) continue;
          const ContextDeclaration* context = find(key);
          // Marked before the descent, so contexts that refer to each other end the recursion. The
          // key is moved from here, hence find runs first.
          seen_.insert(std::move(key));
          if (context) add(context->contextItems, depth + 1);
        }
      }
    }
  }

  std::vector<const Info<syntax::Use>*> uses;

 private:
  // The editor's text first: its lines are those the editor shows.
  const ContextDeclaration* find(const UnitKey& key) {
    // Falls back to "work" because namedUnitKey leaves that key as it is when there is no own
    // library.
    const std::string openLibrary = sources_.ownLibraryKey ? *sources_.ownLibraryKey : "work";
    if (sources_.openFile && key.library == openLibrary) {
      if (!openContexts_) {
        openContexts_.emplace();
        for (const Info<syntax::Top>& top : *sources_.openFile) {
          if (const auto* unit = std::get_if<syntax::ContextTop>(&top.infoValue.designUnit.infoValue))
            openContexts_->emplace(parser::nameKey(unit->context.contextName.infoValue), &unit->context);
        }
      }
      if (auto it = openContexts_->find(key.unit); it != openContexts_->end()) return it->second;
    }
    // Also reached when the open text lacks the context; of several rows the first is taken.
    auto rows = sources_.index.contextTable.rowsWithKey(key);
    return rows.empty() ? nullptr : rows.front()->rowValue.importer.infoValue;
  }

  const ContextSources& sources_;
  std::set<UnitKey> seen_;
  // The editor's text's context declarations by name key, the first of a name kept; made when first needed.
  std::optional<std::map<std::string, const ContextDeclaration*>> openContexts_;
};

}  // namespace

UnitKey namedUnitKey(std::string_view library, std::string_view unit, const std::string* ownLibraryKey) {
  std::string libraryKey = parser::nameKey(library);
  // With the own key lib_a, a unit named through work gets the library lib_a, so both ways of
  // naming it share one key.
  if (libraryKey == "work" && ownLibraryKey) libraryKey = *ownLibraryKey;
  return UnitKey{std::move(libraryKey), parser::nameKey(unit)};
}

bool refersToContexts(const ContextClauseItems& items) {
  return std::any_of(items.begin(), items.end(), [](const Info<ContextItem>& item) {
    return std::holds_alternative<syntax::ContextRefTop>(item.infoValue);
  });
}

std::vector<const Info<syntax::Use>*> contextUses(const ContextSources& sources, const ContextClauseItems& items) {
  UsesCollector collector(sources);
  collector.add(items, 0);
  return std::move(collector.uses);
}

}  // namespace corvane::services
