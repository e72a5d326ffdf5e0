/*
 * Reads a decimal literal into its digit runs, flags and exponent without forming a value.
 * abstractLiteral takes an optional sign and hands over to scanAbstractLiteral, which reads the
 * digits and the fraction and leaves an exponent to scanExponent. They share the position in `p`,
 * so a failure past the sign, the point or the exponent letter is a consumed one.
 */
#include "parser/lexical/abstract_literal.h"

#include "parser/kernel/token.h"
#include "parser/lexical/char_classes.h"
#include "parser/lexical/digits.h"
#include "parser/lexical/labels.h"
#include "parser/lexical/punctuation.h"
#include "parser/lexical/symbolic_operators.h"

namespace corvane::parser {
namespace {

ExpSet pair(const Token& a, const Token& b) {
  ExpSet s = ExpSet::of(a.id);
  s.add(b.id);
  return s;
}

const ExpSet& exponentLetters() {
  static const ExpSet s = pair(makeToken("E"), makeToken("e"));
  return s;
}

const ExpSet& exponentSigns() {
  static const ExpSet s = pair(token(Tok::Plus), token(Tok::Minus));
  return s;
}

bool nextIs(const Parser& p, char c) { return !p.atEnd() && p.peek() == c; }

}  // namespace

Outcome scanExponent(Parser& p, int64_t& exponent, bool literalIsInteger) {
  if (!nextIs(p, 'e') && !nextIs(p, 'E')) return p.failChunk(1, exponentLetters());
  advancePlain(p.s, 1);
  // In 123e-3 the "-" is refused where it stands, but the outcome is consumed because the letter
  // has been read.
  if (literalIsInteger && nextIs(p, '-')) {
    p.failChunk(1, token(Tok::Plus).id);
    return ConsumedError;
  }
  // Both flags test the current character, so they must be set before the sign is skipped.
  bool signWritten = nextIs(p, '+') || nextIs(p, '-');
  bool negativeExponent = nextIs(p, '-');
  if (signWritten) advancePlain(p.s, 1);
  std::string_view digits;
  if (!isOk(scanDigitRun(p, digits))) {
    // Without a sign, the failed sign test still names "+" and "-".
    if (!signWritten && !p.quiet) p.err.expected = exponentSigns();
    return ConsumedError;
  }
  // The cap of 2^62 keeps the cast and the negation within int64_t, however many digits are
  // written.
  uint64_t magnitude = digitRunSaturated(digits, static_cast<uint64_t>(kExponentSaturation));
  exponent = negativeExponent ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
  p.h = Hints();
  return ConsumedOk;
}

Outcome scanAbstractLiteral(Parser& p, bool negative, AbstractLiteralParts& out) {
  out = AbstractLiteralParts();
  out.negative = negative;
  Outcome r = scanDigitRun(p, out.integerDigits);
  if (!isOk(r)) return r;

  bool fractionTried = false;
  if (nextIs(p, '.')) {
    advancePlain(p.s, 1);
    if (!isOk(scanDigitRun(p, out.fractionDigits))) return ConsumedError;
    out.hasFraction = true;
  } else {
    fractionTried = true;
  }

  if (nextIs(p, 'e') || nextIs(p, 'E')) {
    // The letter is known to stand here, so a failure is a consumed one. 1.0e-3 has a fraction and
    // gets exponent -3.
    if (scanExponent(p, out.exponent, !out.hasFraction) != ConsumedOk) return ConsumedError;
    out.hasExponent = true;
    return ConsumedOk;
  }

  static const ExpSet kDot = ExpSet::of(token(Tok::Dot).id);
  if (p.quiet) p.h = Hints();
  else if (fractionTried) p.h = concatHints(Hints::one(kDot), Hints::one(exponentLetters()));
  else p.h = Hints::one(exponentLetters());
  return ConsumedOk;
}

Outcome abstractLiteral(Parser& p, AbstractLiteralParts& out) {
  static const ItemId kFloat = labelItem(Label::Float);
  return label(p, kFloat, [&](Parser& q) {
    // A "-" for which atPslImplication holds is not taken as a sign; the digit scan then fails on
    // it without consuming.
    bool negative = nextIs(q, '-') && !atPslImplication(q);
    bool signWritten = nextIs(q, '+') || negative;
    if (signWritten) advancePlain(q.s, 1);
    Outcome r = scanAbstractLiteral(q, negative, out);
    // A consumed sign makes every failure a consumed one.
    return r == EmptyError && signWritten ? ConsumedError : r;
  });
}

}  // namespace corvane::parser
