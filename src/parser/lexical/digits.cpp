/*
 * Reads decimal digit runs from the input and turns their text into numbers. The scan alone moves
 * the parser; the conversions work on the text it returns and skip the underscores. Big integers
 * go through the 64-bit conversion first and take the slower string route only when that one
 * overflows.
 */
#include "parser/lexical/digits.h"

#include <string>

#include "parser/lexical/char_classes.h"

namespace corvane::parser {

Outcome scanDigitRun(Parser& p, std::string_view& out) {
  if (p.atEnd() || !isAsciiDigit(p.peek())) return p.failChunk(1, ExpSet());
  const std::string_view text = p.text;
  uint32_t start = p.s.off, end = start + 1;
  for (;;) {
    // An underscore is taken only together with the digit after it, so 1_000 is read whole while
    // 12_ stops after the 2.
    if (end < text.size() && isAsciiDigit(static_cast<unsigned char>(text[end]))) ++end;
    else if (end + 1 < text.size() && text[end] == '_' && isAsciiDigit(static_cast<unsigned char>(text[end + 1]))) end += 2;
    else break;
  }
  advancePlain(p.s, end - start);
  out = p.text.substr(start, end - start);
  p.h = Hints();
  return ConsumedOk;
}

Outcome integerDigits(Parser& p, mpz_class& out, bool negate) {
  std::string_view run;
  Outcome r = scanDigitRun(p, run);
  if (!isOk(r)) return r;
  out = digitRunToMpz(run);
  if (negate) out = -out;
  return r;
}

bool digitRunToUint64(std::string_view run, uint64_t& out) {
  uint64_t v = 0;
  for (char c : run) {
    if (c == '_') continue;
    // On overflow `out` keeps its old value.
    if (__builtin_mul_overflow(v, 10u, &v) || __builtin_add_overflow(v, static_cast<unsigned>(c - '0'), &v))
      return false;
  }
  out = v;
  return true;
}

uint64_t digitRunSaturated(std::string_view run, uint64_t limit) {
  uint64_t v;
  // Overflow counts as above the limit: with limit 255, both 1_000 and a 30-digit run give 255.
  if (!digitRunToUint64(run, v) || v > limit) return limit;
  return v;
}

mpz_class digitRunToMpz(std::string_view run) {
  uint64_t small;
  if (digitRunToUint64(run, small)) {
    mpz_class v;
    mpz_import(v.get_mpz_t(), 1, 1, sizeof(small), 0, 0, &small);
    return v;
  }
  std::string digits;
  digits.reserve(run.size());
  for (char c : run)
    if (c != '_') digits.push_back(c);
  return mpz_class(digits, 10);
}

}  // namespace corvane::parser
