#pragma once

#include <cstdint>

#include "syntax/forward.h"

namespace corvane::syntax {

enum class RangeDirection : uint8_t { RangeTo, RangeDownTo };

// A directed range; `left` is the bound written before the direction word.
struct Range {
  RangeDirection direction;
  const Expression* left;
  const Expression* right;
};

}  // namespace corvane::syntax
