/*
 * Recognises operators made of punctuation by looking at up to three bytes and choosing the
 * longest spelling before anything is consumed. A match then advances over the operator, stores
 * its syntax value and replaces the hints left by earlier parsers. A mismatch is an empty failure,
 * so the caller can try another reading from the same position.
 */
#include "parser/lexical/symbolic_operators.h"

#include "parser/lexical/not_followed_by.h"
#include "parser/lexical/punctuation.h"

namespace corvane::parser {
namespace {

using syntax::BinaryOp;
using syntax::UnaryOp;

// The byte `k` places ahead, or -1 past the end of the input.
int byteAhead(const Parser& p, uint32_t k) {
  // The unsigned cast keeps a byte such as 0xFF at 255, apart from the -1 that marks the end.
  return p.s.off + k < p.text.size() ? static_cast<unsigned char>(p.text[p.s.off + k]) : -1;
}

Outcome yieldPrefix(Parser& p, UnaryOp op, uint32_t length, syntax::PrefixOperator& out) {
  advancePlain(p.s, length);
  out = syntax::prefixOperator(op);
  p.h = Hints();
  return ConsumedOk;
}

}  // namespace

Outcome parseSignOperator(Parser& p, syntax::PrefixOperator& out, bool condition) {
  static const ExpSet kSigns = [] {
    ExpSet s = ExpSet::of(token(Tok::Plus).id);
    s.add(token(Tok::Minus).id);
    return s;
  }();
  static const ExpSet kSignsAndCondition = [] {
    ExpSet s = kSigns;
    s.add(token(Tok::QuestionQuestion).id);
    return s;
  }();
  switch (byteAhead(p, 0)) {
    case '+': return yieldPrefix(p, UnaryOp::Plus, 1, out);
    case '-':
      // Leaving the switch sends "->" to the same failure as a character that begins no sign.
      if (atPslImplication(p)) break;
      return yieldPrefix(p, UnaryOp::Minus, 1, out);
    case '?':
      if (condition && byteAhead(p, 1) == '?') return yieldPrefix(p, UnaryOp::Condition, 2, out);
      break;
    default: break;
  }
  if (!condition) return p.failChunk(1, kSigns);
  // The "??" attempt compares the longest chunk, so its unexpected item wins the merge.
  return p.failChunk(2, kSignsAndCondition);
}

Outcome parseSymbolicBinaryOperator(Parser& p, std::optional<syntax::BinaryOperator>& out) {
  static const ItemId kStar = internToken("*");
  const ItemId kEqual = token(Tok::Equal).id;
  // A `hint` of 0 means that no further character is suggested, and the hints are then cleared.
  const auto yield = [&](BinaryOp op, uint32_t length, ItemId hint = 0) {
    advancePlain(p.s, length);
    out = syntax::binaryOperator(op);
    if (hint) p.hintOne(ExpSet::of(hint));
    else p.h = Hints();
    return ConsumedOk;
  };
  // A failure after `examined` characters: the error lies there, the input is not consumed.
  const auto failAfter = [&](uint32_t examined, const ExpSet& expected) {
    // The position moves only while the error is recorded and is then put back: for "=>" at offset
    // 10 the error lies at 11, yet the next attempt starts at 10.
    const State start = p.s;
    advancePlain(p.s, examined);
    p.failChunk(1, expected);
    p.s = start;
    return EmptyError;
  };
  const int c = byteAhead(p, 0);
  const int d = byteAhead(p, 1);
  switch (c) {
    case '*': return d == '*' ? yield(BinaryOp::Exp, 2) : yield(BinaryOp::Mul, 1, kStar);
    case '/': return d == '=' ? yield(BinaryOp::NEq, 2) : yield(BinaryOp::Div, 1, kEqual);
    case '<': return d == '=' ? yield(BinaryOp::LTE, 2) : yield(BinaryOp::LT, 1, kEqual);
    case '>': return d == '=' ? yield(BinaryOp::GTE, 2) : yield(BinaryOp::GT, 1, kEqual);
    case '=': return d == '>' ? failAfter(1, ExpSet()) : yield(BinaryOp::Eq, 1);
    case '+': return yield(BinaryOp::Add, 1);
    case '-': return yield(BinaryOp::Sub, 1);
    case '&': return yield(BinaryOp::Conc, 1);
    case '?': break;
    default: return p.failChunk(1, ExpSet());
  }
  // The end test comes first because -1 cast to a byte would read as 255.
  if (d < 0 || !isOperatorChar(static_cast<unsigned char>(d))) return failAfter(1, ExpSet());
  const int e = byteAhead(p, 2);
  switch (d) {
    case '=': return yield(BinaryOp::QEq, 2);
    // For "?<=" the third byte completes a three-character operator; for "?<a" two characters are
    // taken and "=" is handed on as a hint.
    case '<': return e == '=' ? yield(BinaryOp::QLTE, 3) : yield(BinaryOp::QLT, 2, kEqual);
    case '>': return e == '=' ? yield(BinaryOp::QGTE, 3) : yield(BinaryOp::QGT, 2, kEqual);
    case '/': return e == '=' ? yield(BinaryOp::QNEq, 3) : failAfter(2, ExpSet::of(kEqual));
    default:  // "??", "?&", "?*", "?+", "?-": operator characters that name no binary operator
      // This succeeds with two characters consumed, so a caller must test `out` before using it.
      advancePlain(p.s, 2);
      out.reset();
      p.h = Hints();
      return ConsumedOk;
  }
}

}  // namespace corvane::parser
