/*
 * Joins token and literal matchers with the checks on what may follow them and with the space
 * consumer. Where a check fails, the position decides where parsing resumes, while the error keeps
 * its own place.
 */
#include "parser/lexical/symbol_lexemes.h"

#include "parser/lexical/bit_string.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/not_followed_by.h"
#include "parser/lexical/runs.h"
#include "parser/lexical/space_consumer.h"
#include "parser/lexical/word.h"

namespace corvane::parser {

Outcome lexemeToken(Parser& p, const Token& t) {
  const State start = p.s;
  if (matchToken(p, t) != ConsumedOk) return EmptyError;
  if (notFollowedByOperatorChar(p) != EmptyOk) {
    p.s = start;  // the error stays after the token
    return EmptyError;
  }
  return spaceConsumer(p) == ConsumedError ? ConsumedError : ConsumedOk;
}

Outcome notFollowedByArrow(Parser& p) {
  const State start = p.s;
  Outcome arrow = lookAhead(p, [](Parser& q) { return symbol(q, Tok::Arrow); });
  p.s = start;
  // The failed look-ahead is the good case here; `okEmpty` ends it as a success that consumed
  // nothing.
  if (!isOk(arrow)) return p.okEmpty();
  return p.failChunk(1, ExpSet());
}

Outcome numericCharLexemeWs(Parser& p, std::string_view& digits) {
  Seq seq(p);
  // An empty run succeeds as well, so white space is skipped even without digits and the caller
  // must test `digits`.
  if (!seq(numericCharLexeme(p, digits))) return seq.fail();
  if (!seq(spaceConsumer(p))) return seq.fail();
  return seq.ok();
}

Outcome bitStringLiteralLexeme(Parser& p, syntax::BaseSpecifier& base, std::string_view& value) {
  Seq seq(p);
  auto head = [&](Parser& q) {
    Seq h(q);
    if (!h(parseBitStringLiteral(q, base))) return h.fail();
    if (!h(matchTok(q, Tok::Quote))) return h.fail();
    return h.ok();
  };
  // Only the specifier and opening quote are backtracked; a failure after them counts as consumed.
  if (!seq(attempt(p, head))) return seq.fail();
  const State valueStart = p.s;
  if (!seq(scanBitStringValue(p, value))) return seq.fail();
  // Each underscore of the value stands between two characters, as in a number, and each digit
  // is one of the base's.
  size_t at = value.empty() ? std::string_view::npos : misplacedUnderscore(value);
  // A misplaced underscore goes first even when a bad digit stands before it: for 12_ in base two,
  // offset 2 is reported, not 1.
  if (at == std::string_view::npos) at = digitBeyondBase(base, value);
  if (at != std::string_view::npos) {
    // The scan has already passed the value, so line and column are counted again from its start
    // up to the offending character.
    p.s = valueStart;
    advance(p.s, p.text, static_cast<uint32_t>(at));
    seq(p.failChunk(1, ExpSet()));
    return seq.fail();
  }
  if (!seq(spaceConsumer(p))) return seq.fail();
  return seq.ok();
}

Outcome bitStringLiteralClosed(Parser& p, syntax::BaseSpecifier& base, std::string_view& value) {
  Seq seq(p);
  if (!seq(bitStringLiteralLexeme(p, base, value))) return seq.fail();
  // The value scan stops before the closing quote, so it is still unread; white space behind it
  // stays in the input.
  if (!seq(matchTok(p, Tok::Quote))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
