/*
 * Turns the chain of parent links into a list of steps when a failure is made, so every level
 * above must still be alive then.
 */
#include "services/json/json_path.h"

#include <algorithm>

namespace corvane::services {

Location JsonPath::steps() const {
  Location steps;
  // The root adds no step.
  for (const JsonPath* p = this; p != nullptr && !p->isRoot_; p = p->parent_) {
    if (p->isIndex_) {
      steps.emplace_back(p->index_);
    } else {
      steps.emplace_back(std::string(p->key_));
    }
  }
  std::reverse(steps.begin(), steps.end());
  return steps;
}

DecodeFailure failAt(const JsonPath& path, std::string message) { return DecodeFailure{std::move(message), path.steps()}; }

}  // namespace corvane::services
