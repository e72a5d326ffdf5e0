/*
 * Flattens a context clause into the use clauses it brings into force, by a depth-first walk that
 * replaces each context reference with the contents of the context it names. Contexts are looked
 * up in the open file first and then in the index, under keys in which `work` has been replaced by
 * the actual library where that is known. One set of visited keys serves the whole walk, so cycles
 * end and repeats add nothing. The result points into the syntax trees and owns no clause.
 */
#include "services/denotation/scopes/context_uses.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "parser/lexical/name_key.h"

namespace corvane::services {
namespace {

using syntax::ContextDeclaration;
using syntax::ContextItem;
using syntax::Spanned;

class UsesCollector {
 public:
  explicit UsesCollector(const ContextSources& sources) : sources_(sources) {}

  void add(const ContextClauseItems& items, int depth) {
    for (const Spanned<ContextItem>& item : items) {
      if (const auto* use = std::get_if<syntax::UseTop>(&item.value)) {
        for (const Spanned<syntax::Use>& clause : use->useClauses) uses.push_back(&clause);
      } else if (const auto* reference = std::get_if<syntax::ContextRefTop>(&item.value)) {
        // The unit's own clause has depth 0, so a chain is followed through 16 contexts; the use
        // clauses of the sixteenth still count, but its references are skipped.
        if (depth >= kContextReferenceDepth) continue;
        for (const Spanned<syntax::ContextName>& name : reference->contextNames) {
          const syntax::ContextName& named = name.value;
          UnitKey key = namedUnitKey(named.contextLibrary.value, named.contextUnit.value, sources_.ownLibraryKey);
          if (seen_.contains(key)) continue;
          const ContextDeclaration* context = find(key);
          // The key is marked before the descent, so when A refers to B and B back to A, the
          // second A is skipped. It is moved only after `find` has read it, and a context not
          // found is marked too, which saves a second lookup.
          seen_.insert(std::move(key));
          if (context) add(context->contextItems, depth + 1);
        }
      }
    }
  }

  std::vector<const Spanned<syntax::Use>*> uses;

 private:
  // The editor's text first: its lines are those the editor shows.
  const ContextDeclaration* find(const UnitKey& key) {
    // With no library key, `namedUnitKey` leaves `work` as it is, so that is the name the open
    // file must answer to.
    const std::string openLibrary = sources_.ownLibraryKey ? *sources_.ownLibraryKey : "work";
    if (sources_.openFile && key.library == openLibrary) {
      // The map is set even when the file declares no contexts, so the file is scanned at most
      // once for a collector.
      if (!openContexts_) {
        openContexts_.emplace();
        for (const Spanned<syntax::Top>& top : *sources_.openFile) {
          if (const auto* unit = std::get_if<syntax::ContextTop>(&top.value.designUnit.value))
            openContexts_->emplace(parser::nameKey(unit->context.contextName.value), &unit->context);
        }
      }
      if (auto it = openContexts_->find(key.unit); it != openContexts_->end()) return it->second;
    }
    auto rows = sources_.index.contextTable.rowsWithKey(key);
    return rows.empty() ? nullptr : rows.front()->rowValue.importer.value;
  }

  // Held by reference, so the sources must outlive the collector.
  const ContextSources& sources_;
  std::set<UnitKey> seen_;
  // The editor's text's context declarations by name key, the first of a name kept; made when first needed.
  std::optional<std::map<std::string, const ContextDeclaration*>> openContexts_;
};

}  // namespace

UnitKey namedUnitKey(std::string_view library, std::string_view unit, const std::string* ownLibraryKey) {
  std::string libraryKey = parser::nameKey(library);
  // From a unit of library `lib`, `work.ctx` gets the key of `lib` and `ctx`; any other library
  // name is kept.
  if (libraryKey == "work" && ownLibraryKey) libraryKey = *ownLibraryKey;
  return UnitKey{std::move(libraryKey), parser::nameKey(unit)};
}

bool refersToContexts(const ContextClauseItems& items) {
  return std::any_of(items.begin(), items.end(), [](const Spanned<ContextItem>& item) {
    return std::holds_alternative<syntax::ContextRefTop>(item.value);
  });
}

std::vector<const Spanned<syntax::Use>*> contextUses(const ContextSources& sources, const ContextClauseItems& items) {
  UsesCollector collector(sources);
  collector.add(items, 0);
  // The explicit move is needed because a member of a local object is not moved from on return by
  // itself.
  return std::move(collector.uses);
}

}  // namespace corvane::services
