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
    sights.push_front({resolved, {}});
    sight = sights.begin();
  }
  for (const auto& [name, operations] : sight->byName)
    if (name == key) return operations;
  // Found against the kept copy, so that the types' entries stay valid beyond this word.
  sight->byName.emplace_back(key, implicitOperations(index, sight->resolved, key));
  return sight->byName.back().second;
}

}  // namespace corvane::services
