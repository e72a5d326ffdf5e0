#pragma once

#include <cstdint>

namespace corvane::parser {

// The four ways a parser ends. Bit 0: input was consumed; bit 1: success.
enum Outcome : uint8_t { EmptyError = 0, ConsumedError = 1, EmptyOk = 2, ConsumedOk = 3 };
inline constexpr bool isOk(Outcome r) { return r & 2; }
inline constexpr Outcome okOutcome(bool consumed) { return consumed ? ConsumedOk : EmptyOk; }
inline constexpr Outcome errorOutcome(bool consumed) { return consumed ? ConsumedError : EmptyError; }

}  // namespace corvane::parser
