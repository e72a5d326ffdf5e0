#pragma once

#include <string_view>

namespace corvane::syntax {

// The name written again after a construct's "end" (a view of the parsed text, as the construct's
// own name is kept; empty where none is written). It only repeats the construct's own name, so
// the tree's dump and the walks over a node's children pass it by; what stands at a cursor reads it.
struct EndName {
  std::string_view name;
};

}  // namespace corvane::syntax
