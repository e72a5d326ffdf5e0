#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string_view>

#include "parser/kernel/parser.h"

namespace corvane::parser {

// A decimal digit run as written: ASCII digits, each "_" between two of them (of 1__2 and 12_
// only the 1 and the 12 are read, the caller refuses the "_" after them). Fails without
// consuming, expecting nothing, when no ASCII digit stands at the current position. Succeeds
// with no hints.
Outcome scanDigitRun(Parser& p, std::string_view& out);

// A digit run and its value (underscores dropped, unbounded size), negated when asked.
Outcome integerDigits(Parser& p, mpz_class& out, bool negate = false);

// Values of a digit run's text (underscores are skipped).
// The value when it fits 64 bits.
bool digitRunToUint64(std::string_view run, uint64_t& out);
// The value, saturated at `limit`.
uint64_t digitRunSaturated(std::string_view run, uint64_t limit);
mpz_class digitRunToMpz(std::string_view run);

}  // namespace corvane::parser
