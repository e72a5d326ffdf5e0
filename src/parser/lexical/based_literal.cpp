#include "parser/lexical/based_literal.h"

#include "parser/lexical/char_classes.h"
#include "parser/lexical/runs.h"
#include "parser/lexical/punctuation.h"

namespace corvane::parser {
namespace {

// The end of the run of extended digits (and "_") from `at`.
uint32_t basedDigitsEnd(std::string_view text, uint32_t at) {
  while (at < text.size() && isExtendedDigit(static_cast<unsigned char>(text[at]))) ++at;
  return at;
}

// Whether a point and a digit after it stand at `at`: the fraction of a based real.
bool fractionAt(std::string_view text, uint32_t at) {
  return at + 1 < text.size() && text[at] == '.' && isExtendedDigit(static_cast<unsigned char>(text[at + 1]));
}

// The end of a based value from `at`: digits, optionally "." and more digits.
uint32_t basedValueEnd(std::string_view text, uint32_t at) {
  at = basedDigitsEnd(text, at);
  if (fractionAt(text, at)) at = basedDigitsEnd(text, at + 1);
  return at;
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
  const uint32_t digits = at + 1;
  const uint32_t end = basedValueEnd(text, digits);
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
  // The base and the first "#" are tried as a unit.
  Outcome head = attempt(p, [&](Parser& q) {
    scanDecimalDigits(q, out.base);
    return matchTok(q, Tok::Hash);
  });
  if (!isOk(head)) return head;
  const uint32_t digits = p.s.off;
  std::string_view run;
  scanBasedDigits(p, run);
  if (fractionAt(p.text, p.s.off)) {
    advancePlain(p.s, 1);
    scanBasedDigits(p, run);
  }
  out.digits = p.text.substr(digits, p.s.off - digits);
  if (!isOk(matchTok(p, Tok::Hash))) return ConsumedError;
  p.h = Hints();
  return ConsumedOk;
}

}  // namespace corvane::parser
