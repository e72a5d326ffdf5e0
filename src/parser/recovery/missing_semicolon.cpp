#include "parser/recovery/missing_semicolon.h"

#include <algorithm>

#include "parser/kernel/state.h"
#include "parser/lexical/char_classes.h"
#include "parser/lexical/lexeme_bounds.h"
#include "text/utf8.h"

namespace corvane::parser {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool endsLineBefore(std::string_view text, size_t at) { return at > 0 && endsLine(text, at - 1); }

size_t lineStartOf(std::string_view text, size_t at) {
  while (at > 0 && !endsLineBefore(text, at)) --at;
  return at;
}

// Where a comment that holds the text before `end` begins on the line from `lineStart`, read as
// the lexer reads it (strings, extended identifiers and character literals hide "--" and "/*"),
// or npos when none does.
size_t commentBefore(std::string_view t, size_t lineStart, size_t end) {
  for (size_t i = lineStart; i < end; ++i) {
    const HidingSpan hidden = hidingElementAt(t, i);
    switch (hidden.kind) {
      case HidingElement::String:
      case HidingElement::ExtendedIdentifier:
        if (hidden.end == std::string_view::npos || hidden.end > end) return std::string_view::npos;
        i = hidden.end - 1;
        break;
      case HidingElement::CharacterLiteral: i += 2; break;
      case HidingElement::LineComment: return i;
      case HidingElement::BlockComment:
        if (hidden.end == std::string_view::npos || hidden.end >= end) return i;
        i = hidden.end - 1;
        break;
      case HidingElement::None: break;
    }
  }
  return std::string_view::npos;
}

// Where the token that ends at `end`, on the line from `lineStart`, begins: a word, a string, an
// extended identifier or a character literal, else the one character before `end`.
size_t tokenStartBefore(std::string_view t, size_t lineStart, size_t end) {
  size_t q = end;
  while (q > lineStart && isWordOrNonAsciiByte(static_cast<unsigned char>(t[q - 1]))) --q;
  if (q != end) return q;
  const char last = t[end - 1];
  if ((last == kStringQuote || last == kExtendedIdentifierMark) && end >= lineStart + 2) {
    const size_t open = t.rfind(last, end - 2);
    if (open != std::string_view::npos && open >= lineStart) return open;
  }
  if (end >= lineStart + 3 && isOneByteCharacterLiteralAt(t, end - 3)) return end - 3;
  return end - 1;
}

}  // namespace

size_t lastTokenEnd(std::string_view text, size_t at) {
  size_t q = std::min(at, text.size());
  for (;;) {
    while (q > 0 && isBlank(text[q - 1])) --q;
    if (q == 0) return 0;
    if (const size_t comment = commentBefore(text, lineStartOf(text, q - 1), q); comment != std::string_view::npos) {
      q = comment;
      continue;
    }
    // A block comment that began on an earlier line.
    if (q >= 2 && endsBlockComment(text, q - 2)) {
      const size_t open = q >= 4 ? text.rfind(tokenText(Tok::BlockCommentStart), q - 4) : std::string_view::npos;
      if (open == std::string_view::npos) return q;
      q = open;
      continue;
    }
    return q;
  }
}

bool wordEndsAt(std::string_view text, size_t end, std::string_view word) {
  const size_t n = word.size();
  if (end < n || end > text.size() ||
      (end > n && isWordOrNonAsciiByte(static_cast<unsigned char>(text[end - n - 1]))))
    return false;
  for (size_t i = 0; i < n; ++i)
    if (asciiLower(static_cast<unsigned char>(text[end - n + i])) != word[i]) return false;
  return true;
}

bool followsEndWord(std::string_view text, size_t at) { return wordEndsAt(text, lastTokenEnd(text, at), "end"); }

size_t blanksStart(std::string_view text, size_t at) {
  size_t q = std::min(at, text.size());
  while (q > 0 && isBlank(text[q - 1])) --q;
  return q;
}

bool restOfLineIsBlank(std::string_view text, size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  return at == text.size() || endsLineComment(static_cast<unsigned char>(text[at])) || startsLineComment(text, at);
}

uint32_t lastWordOfLine(std::string_view text, uint32_t from) {
  size_t word = 0, i = from;
  while (i < text.size() && !endsLine(text, i) && !startsLineComment(text, i)) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == ';') return 0;
    if (c == '"') {
      const size_t close = text.find('"', i + 1);
      if (close == std::string_view::npos || text.substr(i, close - i).find('\n') != std::string_view::npos) return 0;
      i = close + 1;
      word = 0;
      continue;
    }
    if (isWordOrNonAsciiByte(c)) {
      const size_t start = i;
      while (i < text.size() && isWordOrNonAsciiByte(static_cast<unsigned char>(text[i]))) ++i;
      word = start;
      continue;
    }
    if (c != ' ' && c != '\t') word = 0;
    ++i;
  }
  return static_cast<uint32_t>(word);
}

bool beginsLaterLine(std::string_view text, size_t at) {
  const size_t end = lastTokenEnd(text, at);
  if (end == 0) return false;
  for (size_t i = end; i < at && i < text.size(); ++i)
    if (endsLine(text, i)) return true;
  return false;
}

void placeMissingSemicolon(ParseError& e, std::string_view text) {
  if (e.isMessage || !e.unexpected) return;
  // At the end of the text the last token is the text the error is about, on its line or not.
  const bool atTextEnd = e.unexpected->kind == ItemKind::EndOfInput;
  const bool expectsSemicolon = std::any_of(e.expected.begin(), e.expected.end(), [](const ErrorItem& item) {
    return item.kind == ItemKind::Token && item.text == ";";
  });
  if (!expectsSemicolon || e.unexpectedCol != 0 || e.offset > text.size()) return;
  const size_t end = lastTokenEnd(text, e.offset);
  if (end == 0) return;
  uint32_t lineEnds = 0;
  for (size_t i = end; i < e.offset; ++i)
    if (endsLine(text, i)) ++lineEnds;
  if ((lineEnds == 0 && !atTextEnd) || lineEnds >= e.line) return;
  const size_t lineStart = lineStartOf(text, end);
  const size_t tokenStart = tokenStartBefore(text, lineStart, end);
  State at{static_cast<uint32_t>(lineStart), e.line - lineEnds, 1};
  advance(at, text, static_cast<uint32_t>(tokenStart - lineStart));
  // The token that lacks its ";" is the text the error is about: an editor marks it.
  e.unexpectedCol = at.col;
  e.unexpectedCodePoints = static_cast<uint32_t>(text::codePointCount(text.substr(tokenStart, end - tokenStart)));
  advance(at, text, static_cast<uint32_t>(end - tokenStart));
  e.offset = at.off;
  e.line = at.line;
  e.col = at.col;
}

}  // namespace corvane::parser
