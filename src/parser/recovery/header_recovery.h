#pragma once

#include <cstdint>
#include <string>

#include "parser/kernel/parser.h"
#include "parser/kernel/unhinted.h"
#include "parser/lexical/char_classes.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/space_consumer.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/recovery/open_parentheses.h"
#include "parser/recovery/missing_semicolon.h"
#include "parser/recovery/recovery.h"

namespace corvane::parser {

// Where the text after a broken header can be no more of it: a ";", or a reserved word that
// begins or ends a statement, a body or a declaration. Used as a look-ahead.
Outcome headerCannotGoOn(Parser& p);

// "end", "elsif", "else" or "when": a word that ends or divides a statement.
Outcome endsOrDividesConstruct(Parser& p);

// Never matches: a header whose body has no place of its own to resume at.
Outcome noResume(Parser& p);

// Where the text after a broken parameter can be no more of its list: a word that begins a
// body, a subprogram or a unit, or ends one.
Outcome parameterListCannotGoOn(Parser& p);

// Where the text after a broken subprogram header can be no more of it: a word that
// begins a body, a statement, a subprogram or a unit, or ends one.
Outcome subprogramHeaderCannotGoOn(Parser& p);

// How a header that broke went on.
enum class HeaderEnd : uint8_t {
  Read,     // it did not break
  Skipped,  // the skip reached its closer or where its body resumes
  Assumed,  // the token it lacks was taken as if it stood where the header broke
};

namespace detail {

// Whether `e`, the error of a header that broke at the current position, at the first token of a
// later line, expected what `missing` reads there (and `missing` is not there): the line was left
// unfinished, lacking just that token.
template <class Missing>
bool lacksOnly(Parser& p, const Err& e, Missing&& missing) {
  if (e.at.off != p.s.off || !beginsLaterLine(p.text, p.s.off)) return false;
  // A quiet pass keeps no expected items to tell; the full pass that an error asks for decides.
  if (p.quiet) p.record(e);
  const State at = p.s;
  const Outcome r = missing(p);
  p.s = at;
  if (r != EmptyError || e.isMessage || p.err.isMessage || p.err.expected.empty()) return false;
  bool all = true;
  p.err.expected.forEach([&](ItemId id) { all = all && e.expected.has(id); });
  return all;
}

// Whether `recognizer` matches at the current position (which it leaves as it was).
template <class Recognizer>
bool matchesHere(Parser& p, Recognizer&& recognizer) {
  const State at = p.s;
  const bool matches = isOk(lookAhead(p, recognizer));
  p.s = at;
  return matches;
}

// Where the line on which the header's error `e` stands (the line where the header broke, at
// `p.s`) ends, when the rest of it from `e` on, its comment (or, `throughComment`, the comment's
// "--") and the bytes of no word left out, reads as `closer` whole: the closer's own letters
// broken by the fault ("th<=en", "the = n", "the--n"); else 0.
uint32_t lineOfBrokenCloserEnd(const Parser& p, const Err& e, std::string& letters, bool throughComment);

// Where the closer that ends the line on which the header broke (at `p.s`, inside the line) ends,
// read whole there: the words between are the fault's ("if a_ loop b = 0 then"). 0 where it does
// not end the line. Leaves the position as it was.
template <class Closer>
uint32_t closerEndingLine(Parser& p, Closer&& closer) {
  const uint32_t word = lastWordOfLine(p.text, p.s.off);
  if (word <= p.s.off) return 0;
  const State at = p.s;
  const Err err = p.err;
  advance(p.s, p.text, word - at.off);
  uint32_t wordEnd = word;
  while (wordEnd < p.text.size() && isWordOrNonAsciiByte(static_cast<unsigned char>(p.text[wordEnd]))) ++wordEnd;
  uint32_t end = 0;
  if (restOfLineIsBlank(p.text, wordEnd) && isOk(attempt(p, closer))) end = p.s.off;
  p.s = at;
  p.err = err;
  return end;
}

template <class Closer>
uint32_t brokenCloserLineEnd(Parser& p, const Err& e, Closer&& closer) {
  for (const bool throughComment : {false, true}) {
    std::string letters;
    const uint32_t lineEnd = lineOfBrokenCloserEnd(p, e, letters, throughComment);
    if (lineEnd == 0) continue;
    Parser q(letters);
    if (isOk(closer(q)) && q.atEnd()) return lineEnd;
  }
  return 0;
}

}  // namespace detail

// A header (the condition of an "if" and its "then", a loop's scheme and its "loop", a case
// selector and its "is", a list and its ")") read so that a fault in it costs the construct
// nothing: when `header` fails, the input is skipped to `closer` (the header's last token, read)
// or to where `resume` matches (the body's first token, left in the input), and the header's
// error is recorded; the rest of the construct is then read as usual, and its own closer closes
// it. `stop` is where that skip ends: `resume`, or what no such header holds (`cannotGoOn`).
// Where the skip ends at the latter or at the end of the input, the header lacks only `missing`
// when its error expected that where the header broke, at the start of a later line: that is
// recorded and the rest reads from there, as if it stood there. Otherwise nothing is recorded and
// the header's failure stands as it was, for the recovery of the construct around it. A header
// that went as deep as the nesting limit allows fails as it did. Succeeds as `recoverItem` does
// after a skip (no value, hints as it gives them); `how` tells how it went on.
template <class Header, class Closer, class Resume, class Stop, class Missing>
Outcome recoverHeaderThrough(Parser& p, Header&& header, Closer&& closer, Resume&& resume, Stop&& stop,
                             Missing&& missing, HeaderEnd* how = nullptr) {
  if (how) *how = HeaderEnd::Read;
  const bool outerHitLimit = p.nestingLimitHit;
  p.nestingLimitHit = false;
  const Outcome r = header(p);
  const bool hitLimit = p.nestingLimitHit;
  p.nestingLimitHit = outerHitLimit || hitLimit;
  if (isOk(r) || hitLimit) return r;
  const Err e = p.err;
  const State failedAt = p.s;
  const uint32_t outerStop = p.skipStoppedAt;
  p.skipStoppedAt = UINT32_MAX;
  // A word that no header holds, standing where the header broke inside its line, is the fault
  // itself (but for one that ends or divides a construct): the skip starts past it.
  const bool passFault = !beginsLaterLine(p.text, failedAt.off) && detail::matchesHere(p, stop) &&
                         !detail::matchesHere(p, closer) && !detail::matchesHere(p, resume) &&
                         !detail::matchesHere(p, endsOrDividesConstruct);
  if (passFault && skipToken(p) != ConsumedOk) p.s = failedAt;
  const Outcome skip = skipToResync(p, closer, stop);
  const bool stopped = p.skipStoppedAt != UINT32_MAX;
  p.skipStoppedAt = outerStop;
  bool resumes = isOk(skip);
  if (resumes && stopped) resumes = detail::matchesHere(p, resume);
  const bool skipped = resumes && (skip == ConsumedOk || passFault);
  if (!resumes) {
    p.s = failedAt;
    // The header ends with the closer that ends the line it broke inside, or reads on from the
    // next line, as if its closer stood whole.
    uint32_t readOn = beginsLaterLine(p.text, failedAt.off) ? 0 : detail::closerEndingLine(p, closer);
    if (readOn == 0) readOn = detail::brokenCloserLineEnd(p, e, closer);
    if (readOn != 0) {
      if (how) *how = HeaderEnd::Skipped;
      p.record(e);
      advance(p.s, p.text, readOn - p.s.off);
      if (spaceConsumer(p) == ConsumedError) return ConsumedError;
      p.h = Hints();
      return ConsumedOk;
    }
    if (!detail::lacksOnly(p, e, missing)) {
      p.err = e;
      return r;
    }
  }
  if (how) *how = resumes ? HeaderEnd::Skipped : HeaderEnd::Assumed;
  p.record(e);
  if (!skipped) p.s = failedAt;
  p.h = (r == ConsumedError && skipped) ? Hints() : toHints(e, p.s);
  return skipped ? ConsumedOk : EmptyOk;
}

// `part`, whose error, where it fails without consuming, also names what the word before it left
// `pending`.
template <class Part>
auto withPending(const Hints& pending, Part&& part) {
  return [&pending, &part](Parser& q) {
    const Outcome r = part(q);
    if (r == EmptyError) addHints(q.err, pending);
    return r;
  };
}

// The same for a statement's header, `part` and then its `closer`, whose closer and resume are
// plain recognizers, that lacks its closer where it lacks a token, and that nothing but a
// statement's words and a ";" outside the parentheses it opened end (see headerCannotGoOn).
// `part`'s error names what the word before the header left `pending`.
template <Outcome (*closer)(Parser&), Outcome (*resume)(Parser&) = noResume, class Part>
Outcome recoverHeader(Parser& p, const Hints& pending, Part&& part) {
  auto header = [&, first = withPending(pending, part)](Parser& q) {
    Seq seq(q);
    if (!seq(first(q))) return seq.fail();
    if (!seq(closer(q))) return seq.fail();
    return seq.ok();
  };
  // A ";" inside a parenthesis the header opened is a fault's own, not the statement's end.
  OpenParentheses outside(p.text, p.s.off);
  auto stop = [&](Parser& q) {
    if (isOk(resume(q))) return EmptyOk;
    if (q.s.off < q.text.size() && q.text[q.s.off] == ';' && !outside.balancedAt(q.s.off)) return failWithoutTrace(q);
    return headerCannotGoOn(q);
  };
  return recoverHeaderThrough(p, header, closer, resume, stop, closer);
}

// The rest of a subprogram's header, after its first word (which left `pending`), read so
// that a fault in it costs the subprogram nothing: where `rest` breaks, its error is recorded and
// the input is skipped to the "is" that begins the body or to the ";" that ends a declaration
// (outside parentheses, both left in the input), and the subprogram then reads on as usual, so its
// own "end" closes it. A ")" that closes nothing is a stray one. Where a "(" was left open, an
// "is" that ends its line begins the body all the same: inside a list, an "is" is an interface
// subprogram's default, which "<>" or a name follows. Where the skip meets first what no
// subprogram header holds, the failure stands.
template <class Rest>
Outcome recoverSubprogramHeader(Parser& p, const Hints& pending, Rest&& rest) {
  OpenParentheses outside(p.text, p.s.off, OpenParentheses::Unopened::Stray);
  auto header = withPending(pending, rest);
  auto resume = [&](Parser& q) {
    if (outside.balancedAt(q.s.off))
      return alt(
          q, [](Parser& r) { return reservedKw(r, Kw::Is); }, [](Parser& r) { return symbol(r, Tok::Semicolon); });
    if (!outside.outsideAt(q.s.off) || !atKeyword(q, Kw::Is) || !restOfLineIsBlank(q.text, q.s.off + 2))
      return failWithoutTrace(q);
    return reservedKw(q, Kw::Is);
  };
  auto stop = [&](Parser& q) { return alt(q, resume, subprogramHeaderCannotGoOn); };
  return recoverHeaderThrough(p, header, noResume, resume, stop, noResume);
}

}  // namespace corvane::parser
