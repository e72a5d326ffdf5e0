#pragma once

// The prefix written before a selected name's dot when it indexes or calls (`arr(0).`, `f(x).`,
// `rec.arr(i)(j).`), which the name production cannot read while the name after the dot is being
// typed: read backwards from the dot over the text before it.

#include <optional>
#include <string_view>
#include <vector>

#include "services/denotation/tree/name_at_offset.h"

namespace corvane::services {

struct IndexedPrefix {
  std::string_view root;          // the first name, a view into the text
  std::vector<PrefixStep> steps;  // after it, in text order; one at least is an index or a call
};

// The prefix that ends where `before` ends; none where the text there is no name with an index or
// a call after its first name.
std::optional<IndexedPrefix> indexedPrefixBefore(std::string_view before);

}  // namespace corvane::services
