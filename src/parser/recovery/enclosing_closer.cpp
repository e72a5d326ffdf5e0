#include "parser/recovery/enclosing_closer.h"

#include <optional>

#include "parser/lexical/char_classes.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/plain_word.h"
#include "parser/lexical/space_consumer.h"
#include "parser/recovery/broken_end.h"
#include "parser/recovery/open_constructs.h"

namespace corvane::parser {
namespace {

// Whether the closer that stands here, up to its ";" on its line, is followed by an "end" and
// the word of `c`: that one closes `c`, and this one is a closer whose construct a fault lost.
bool ownCloserFollows(Parser& p, Construct c) {
  const std::string_view word = closingWordOf(c);
  const std::string_view t = p.text;
  size_t i = p.s.off;
  while (i < t.size() && t[i] != ';' && t[i] != '"' && !endsLine(t, i)) ++i;
  if (i >= t.size() || t[i] != ';' || word.empty()) return false;
  const State at = p.s;
  const Err err = p.err;
  advance(p.s, t, static_cast<uint32_t>(i + 1 - at.off));
  bool follows = spaceConsumer(p) != ConsumedError && isOk(reservedKw(p, Kw::End));
  follows = follows && plainWordIs(p, word);
  p.s = at;
  p.err = err;
  return follows;
}

// Whether the word at `at` (a closer's word after "end") is followed, on its line, by at most a
// name and then ";": only a whole closer closes a construct around the one being read.
bool closerEndsAt(std::string_view t, size_t at) {
  auto blanks = [&](size_t i) {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    return i;
  };
  auto word = [&](size_t i) {
    while (i < t.size() && isWordOrNonAsciiByte(static_cast<unsigned char>(t[i]))) ++i;
    return i;
  };
  size_t i = word(at);
  if (i < t.size() && t[i] == '?') ++i;
  i = blanks(i);
  if (i < t.size() && isWordOrNonAsciiByte(static_cast<unsigned char>(t[i]))) i = blanks(word(i));
  return i < t.size() && t[i] == ';';
}

// Whether "end" and the word of `c` stand here. Never consumes.
bool endBeforeWordOf(Parser& p, Construct c) {
  const std::string_view word = closingWordOf(c);
  if (word.empty() || !atKeyword(p, Kw::End)) return false;
  const State at = p.s;
  const Err err = p.err;
  const Hints hints = p.h;
  const bool own = isOk(reservedKw(p, Kw::End)) && plainWordIs(p, word);
  p.s = at;
  p.err = err;
  p.h = hints;
  return own;
}

}  // namespace

bool atEnclosingCloser(Parser& p) {
  // A body's closer ends a process only where it stands less indented (see closeStatement).
  const uint16_t open = p.openConstructs.closers & kStatementClosers;
  if (open == 0) return false;
  if (atKeyword(p, Kw::Elsif) || atKeyword(p, Kw::Else)) return (open & kElsifElseBit) != 0;
  if (atKeyword(p, Kw::When)) return (open & kWhenBit) != 0;
  const std::optional<uint32_t> word = wordAfterEndOfOneOf(p, open);
  return word && closerEndsAt(p.text, *word);
}

bool yieldHere(Parser& p, const Err& e) {
  if (!atEnclosingCloser(p)) return false;
  p.record(e);
  p.yieldAt = p.s.off;
  return true;
}

Outcome parseStatementCloser(Parser& p, Construct c, const OwnName& label) {
  if (atBrokenEnd(p)) return takeBrokenEnd(p);
  const State at = p.s;
  const bool yielding = atYield(p);
  const bool skippedOpener = p.bodySkippedOpener;
  const Outcome r = parseEndStatementOf(p, c, label);
  if (isOk(r)) return r;
  const Err e = p.err;
  const State failedAt = p.s;
  p.s = at;
  // Not where this construct's own word follows "end": the closer is its own, broken later.
  if (!endBeforeWordOf(p, c)) {
    // The statements inside ended here for a construct around this one: its error is recorded.
    if (yielding) return p.okEmpty();
    // Nor where a skip inside passed a word that opens a construct, or where this construct's
    // closer follows: the "end" may be another's.
    if (!skippedOpener && !ownCloserFollows(p, c) && yieldHere(p, e)) return p.okEmpty();
  }
  p.s = failedAt;
  p.err = e;
  return r;
}

}  // namespace corvane::parser
