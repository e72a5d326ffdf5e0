/*
 * Takes the text between two delimiters by searching the input for the closing one, and returns it
 * as a view without them. Comments, quoted text and backslashed words share scanDelimited and
 * differ in their tokens, in what is expected when the closer is missing and in whether a doubled
 * closer is text.
 */
#include "parser/lexical/delimited.h"

#include "parser/lexical/labels.h"

namespace corvane::parser {

Outcome scanDelimited(Parser& p, Tok open, Tok close, const ExpSet& atEnd, std::string_view& body, bool doubledIsText) {
  Outcome r = matchTok(p, open);
  if (!isOk(r)) return r;
  std::string_view closing = token(close).text;
  size_t found = p.text.find(closing, p.s.off);
  while (doubledIsText && found != std::string_view::npos && p.text.substr(found + closing.size()).starts_with(closing))
    found = p.text.find(closing, found + 2 * closing.size());
  if (found == std::string_view::npos) {
    // The error is placed at the end of the input, where the closer was still wanted.
    advance(p.s, p.text, p.remaining());
    p.failChunk(0, atEnd);
    return ConsumedError;
  }
  uint32_t bodyLen = static_cast<uint32_t>(found) - p.s.off;
  body = p.text.substr(p.s.off, bodyLen);
  advance(p.s, p.text, bodyLen + static_cast<uint32_t>(closing.size()));
  p.h = Hints();
  return ConsumedOk;
}

namespace {

ExpSet closingOrCharacter(Tok close) {
  ExpSet s = ExpSet::of(token(close).id);
  s.add(labelItem(Label::Character));
  return s;
}

}  // namespace

Outcome skipBlockComment(Parser& p) {
  static const ExpSet kAtEnd = closingOrCharacter(Tok::BlockCommentEnd);
  const uint32_t start = p.s.off;
  std::string_view body;
  const Outcome r = scanDelimited(p, Tok::BlockCommentStart, Tok::BlockCommentEnd, kAtEnd, body);
  // The furthest unclosed start wins: after one at 40, a later attempt failing at 10 leaves 40 in
  // place.
  if (r == ConsumedError && (!p.unclosedCommentAt || start > *p.unclosedCommentAt)) p.unclosedCommentAt = start;
  return r;
}

Outcome quotedText(Parser& p, std::string_view& out) {
  static const ExpSet kAtEnd = ExpSet::of(token(Tok::Quote).id);
  return scanDelimited(p, Tok::Quote, Tok::Quote, kAtEnd, out);
}

Outcome identifierWord(Parser& p, std::string_view& out) {
  static const ExpSet kAtEnd = closingOrCharacter(Tok::Backslash);
  return scanDelimited(p, Tok::Backslash, Tok::Backslash, kAtEnd, out, true);
}

}  // namespace corvane::parser
