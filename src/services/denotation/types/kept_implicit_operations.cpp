#include "services/denotation/types/kept_implicit_operations.h"

#include <deque>
#include <utility>
#include <vector>

#include "services/denotation/scopes/same_sight.h"

namespace corvane::services {

namespace {

thread_local ImplicitOperationsKept::Sights* keptSights = nullptr;

// The sights kept at most: a run of words crosses a few regions.
constexpr std::size_t kSights = 4;

}  // namespace

struct ImplicitOperationsKept::Sights {
  struct Sight {
    // A copy of what the words saw: the kept types' entries point into it.
    ResolvedRequest resolved;
    std::vector<std::pair<std::string, ImplicitOperations>> byName;
    // Of each of `byName`, the signature key of each symbol, once written.
    std::vector<std::vector<std::optional<std::string>>> signatures;
  };
  std::deque<Sight> sights;  // the latest first
  Sights* outer = nullptr;  // those kept around these on the thread, if any
};

ImplicitOperationsKept::ImplicitOperationsKept() : sights_(std::make_unique<Sights>()) {
  sights_->outer = keptSights;
  keptSights = sights_.get();
}

ImplicitOperationsKept::~ImplicitOperationsKept() { keptSights = sights_->outer; }

ImplicitOperations keptImplicitOperations(const Database& index, const ResolvedRequest& resolved,
                                          const std::string& key) {
  if (!keptSights || !namesImplicitOperation(key)) return implicitOperations(index, resolved, key);
  std::deque<ImplicitOperationsKept::Sights::Sight>& sights = keptSights->sights;
  auto sight = sights.begin();
  while (sight != sights.end() && !sameSight(sight->resolved, resolved)) ++sight;
  if (sight == sights.end()) {
    if (sights.size() == kSights) sights.pop_back();
    sights.push_front({resolved, {}, {}});
    sight = sights.begin();
  }
  for (const auto& [name, operations] : sight->byName)
    if (name == key) return operations;
  // Found against the kept copy, so that the types' entries stay valid beyond this word.
  sight->byName.emplace_back(key, implicitOperations(index, sight->resolved, key));
  sight->signatures.emplace_back(sight->byName.back().second.symbols.size());
  return sight->byName.back().second;
}

std::optional<std::string>* keptImplicitSignature(const Symbol& symbol) {
  if (!keptSights) return nullptr;
  const char* name = symbol.symbolName.data();
  for (ImplicitOperationsKept::Sights::Sight& sight : keptSights->sights)
    for (std::size_t i = 0; i < sight.byName.size(); ++i) {
      const ImplicitOperations& operations = sight.byName[i].second;
      if (!operations.text || !operations.text->text) continue;
      const std::string_view text = *operations.text->text;
      // Only a name in the kept text, whose symbols and copies point into it, is looked for.
      if (name < text.data() || name >= text.data() + text.size()) continue;
      for (std::size_t k = 0; k < operations.symbols.size(); ++k)
        if (operations.symbols[k].symbolName.data() == name) return &sight.signatures[i][k];
      return nullptr;
    }
  return nullptr;
}

}  // namespace corvane::services
