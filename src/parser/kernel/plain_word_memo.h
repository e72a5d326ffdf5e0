#pragma once

#include <cstdint>
#include <limits>

namespace corvane::parser {

// The plain word last looked for (see plainWordAt): an operand, its primary and its name all
// begin by reading the word at one place.
struct PlainWordMemo {
  enum Reserved : uint8_t { Unknown, No, Yes };
  uint32_t off = std::numeric_limits<uint32_t>::max();
  uint32_t bytes = 0;  // 0: no plain word there
  Reserved reserved = Unknown;  // whether identifiers refuse the word, once asked
  // Where the word breaks the rule on underscores, once asked (see misplacedUnderscore).
  static constexpr uint32_t kUnderscoreUnknown = UINT32_MAX, kUnderscoresFine = UINT32_MAX - 1;
  uint32_t underscore = kUnderscoreUnknown;
};

}  // namespace corvane::parser
