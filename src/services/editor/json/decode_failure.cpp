/*
 * Turns the linked levels of a JSON path into the step list that a decode failure carries.
 */
#include "services/editor/json/decode_failure.h"

#include <algorithm>

namespace corvane::services {

std::vector<PathStep> JsonPath::steps() const {
  std::vector<PathStep> steps;
  // Runs from the innermost level up to the root, which adds no step, hence the reversal
  // afterwards.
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

DecodeFailure failAt(const JsonPath& path, std::string message) { return DecodeFailure{path.steps(), std::move(message)}; }

}  // namespace corvane::services
