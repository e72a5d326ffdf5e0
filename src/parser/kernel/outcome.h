#pragma once

#include <cstdint>

namespace corvane::parser {

// The four ways a parser ends. Bit 0: input was consumed; bit 1: success.
enum Res : uint8_t { EErr = 0, CErr = 1, EOk = 2, COk = 3 };
inline constexpr bool isOk(Res r) { return r & 2; }
inline constexpr bool isConsumed(Res r) { return r & 1; }
inline constexpr Res okRes(bool consumed) { return consumed ? COk : EOk; }
inline constexpr Res errRes(bool consumed) { return consumed ? CErr : EErr; }

}  // namespace corvane::parser
