#include "parser/recovery/recovery.h"

#include "parser/lexical/char_classes.h"
#include "parser/lexical/space_consumer.h"
#include "parser/lexical/trivia.h"
#include "parser/lexical/unicode.h"
#include "parser/recovery/missing_semicolon.h"
#include "text/utf8.h"

#include <string_view>

namespace corvane::parser {
namespace {

char32_t codePointAt(const Parser& p, uint32_t off, uint32_t& len) { return text::decodeAt(p.text, off, len); }

// Whether the word `text[start, end)` opens a construct (its "end" stays behind when a skip passes
// it): "then", "loop" or "generate" that ends its line, not after "end".
bool opensConstruct(std::string_view text, uint32_t start, uint32_t end) {
  const std::string_view word = text.substr(start, end - start);
  if (word.size() < 4 || word.size() > 8 || !restOfLineIsBlank(text, end)) return false;
  bool opens = false;
  for (std::string_view opener : {"then", "loop", "generate"})
    if (word.size() == opener.size()) {
      bool same = true;
      for (size_t i = 0; i < word.size() && same; ++i) same = asciiLower(static_cast<unsigned char>(word[i])) == opener[i];
      opens = opens || same;
    }
  return opens && !followsEndWord(text, start);
}

// Consumes the word of identifier characters at the current position, or one character.
void skipWordOrCharacter(Parser& p) {
  uint32_t len;
  uint32_t end = p.s.off;
  char32_t c = codePointAt(p, end, len);
  end += len;
  if (isIdentChar(c)) {
    while (end < p.text.size()) {
      c = codePointAt(p, end, len);
      if (!isIdentChar(c)) break;
      end += len;
    }
    if (opensConstruct(p.text, p.s.off, end)) ++p.openersSkipped;
  }
  advance(p.s, p.text, end - p.s.off);
}

}  // namespace

Outcome skipStep(Parser& p) {
  if (p.atEnd()) {
    p.err = Err();
    p.err.at = p.s;
    p.err.unexpected.kind = Unexpected::EndOfInput;
    return EmptyError;
  }
  // A skip mostly steps over bytes that begin no trivia, where trying it would only fail.
  if (kTriviaByteClass[p.peek()] != TriviaByte::Other) {
    Outcome r = scanTrivia(p);
    if (r == ConsumedOk) return skipTrivia(p) == ConsumedError ? ConsumedError : ConsumedOk;
    if (r == ConsumedError) return ConsumedError;
  }
  skipWordOrCharacter(p);
  return ConsumedOk;
}

namespace detail {

Outcome replayResync(Parser& p, const ResyncEnd& end, uint32_t from, bool stepped) {
  const bool moved = stepped || from < end.at.off;
  p.h = Hints();
  switch (end.kind) {
    case ResyncEnd::Closed:
      p.s = end.end;
      return okOutcome(moved || end.closerConsumed);
    case ResyncEnd::Stopped:
      p.s = end.at;
      p.skipStoppedAt = end.at.off;
      return okOutcome(moved);
    case ResyncEnd::Failed: break;
  }
  p.s = end.at;
  p.err = Err();
  p.err.at = end.at;
  return end.hardFailure ? ConsumedError : errorOutcome(moved);
}

}  // namespace detail

Outcome skipToken(Parser& p) {
  Outcome r = skipStep(p);
  if (r != ConsumedOk) return r;
  if (skipTrivia(p) == ConsumedError) return ConsumedError;
  p.h = Hints();
  return ConsumedOk;
}

}  // namespace corvane::parser
