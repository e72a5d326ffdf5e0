#include "parser/lexical/based_literal.h"

#include "parser/lexical/char_classes.h"
#include "parser/lexical/digits.h"
#include "parser/lexical/punctuation.h"
#include "parser/lexical/runs.h"

namespace corvane::parser {
namespace {

// The bases a based literal may have; a literal without a base takes every extended digit.
constexpr unsigned kLowestBase = 2;
constexpr unsigned kHighestBase = 16;

// The value of an extended digit, or one beyond every base for any other byte.
unsigned digitValue(unsigned char c) {
  if (isAsciiDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return kHighestBase;
}

bool digitOfBase(std::string_view text, uint32_t at, unsigned base) {
  return at < text.size() && digitValue(static_cast<unsigned char>(text[at])) < base;
}

// The end of the run of digits of `base` from `at`, each "_" standing between two of them.
uint32_t basedDigitsEnd(std::string_view text, uint32_t at, unsigned base) {
  if (!digitOfBase(text, at, base)) return at;
  for (++at;;) {
    if (digitOfBase(text, at, base)) ++at;
    else if (at < text.size() && text[at] == '_' && digitOfBase(text, at + 1, base)) at += 2;
    else return at;
  }
}

// Whether a point and a digit after it stand at `at`: the fraction of a based real.
bool fractionAt(std::string_view text, uint32_t at, unsigned base) {
  return at < text.size() && text[at] == '.' && digitOfBase(text, at + 1, base);
}

// The end of a based value from `at`: digits, optionally "." and more digits.
uint32_t basedValueEnd(std::string_view text, uint32_t at, unsigned base) {
  at = basedDigitsEnd(text, at, base);
  if (fractionAt(text, at, base)) at = basedDigitsEnd(text, at + 1, base);
  return at;
}

// The base that `digits` (ASCII digits) write, 0 when it is none a literal may have.
unsigned baseOf(std::string_view digits) {
  if (digits.empty()) return kHighestBase;
  const uint64_t base = digitRunSaturated(digits, kHighestBase + 1);
  return base >= kLowestBase && base <= kHighestBase ? static_cast<unsigned>(base) : 0;
}

// The form with ":" for both "#" (16:FF:), which a character set without "#" writes. Read whole
// or not at all, leaving the parser as it was: a ":" after a number mostly begins ":=" or is a
// declaration's colon.
bool replacementForm(Parser& p, BasedLiteralPieces& out) {
  const std::string_view text = p.text;
  const uint32_t start = p.s.off;
  uint32_t at = start;
  while (at < text.size() && isAsciiDigit(static_cast<unsigned char>(text[at]))) ++at;
  if (at == start || at >= text.size() || text[at] != ':') return false;
  const unsigned base = baseOf(text.substr(start, at - start));
  if (base == 0) return false;
  const uint32_t digits = at + 1;
  const uint32_t end = basedValueEnd(text, digits, base);
  if (end == digits || end >= text.size() || text[end] != ':') return false;
  out.base = text.substr(start, at - start);
  out.digits = text.substr(digits, end - digits);
  advancePlain(p.s, end + 1 - start);  // ASCII without tabs or line ends
  p.h = Hints();
  return true;
}

}  // namespace

Outcome basedNumberPart(Parser& p, BasedLiteralPieces& out) {
  if (replacementForm(p, out)) return ConsumedOk;
  // The base and the first "#" are tried as a unit. Without a base a literal may have, the digits
  // before the "#" are no base: the "#" is refused, and they are left to be read as a number.
  unsigned base = 0;
  Outcome head = attempt(p, [&](Parser& q) {
    scanDecimalDigits(q, out.base);
    if (q.atEnd() || q.peek() != '#') return matchTok(q, Tok::Hash);
    base = baseOf(out.base);
    if (base == 0) return q.failChunk(1, ExpSet());
    return matchTok(q, Tok::Hash);
  });
  if (!isOk(head)) return head;
  // The digits end before a digit the base does not have and before an "_" that does not stand
  // between two digits: the closing "#" is wanted there.
  const uint32_t digits = p.s.off;
  advancePlain(p.s, basedValueEnd(p.text, digits, base) - digits);
  out.digits = p.text.substr(digits, p.s.off - digits);
  if (!isOk(matchTok(p, Tok::Hash))) return ConsumedError;
  p.h = Hints();
  return ConsumedOk;
}

}  // namespace corvane::parser
