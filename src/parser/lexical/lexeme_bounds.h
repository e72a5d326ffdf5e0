#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "parser/lexical/char_classes.h"
#include "parser/lexical/punctuation.h"

namespace corvane::parser {

// Where the lexical elements that can hide a parenthesis, a ";" or a quote begin and end in raw
// text: comments, string and bit-string literals, extended identifiers and character literals.
// The lexer reads them by these rules, and so do the scans of raw text that run without the lexer
// (recovery's parenthesis count and assignment check, the place of a missing ";", where a cursor
// stands, the map an instantiation's formals are read from).

// Whether the shared token `tok` stands at `i`.
constexpr bool tokenAt(std::string_view t, size_t i, Tok tok) {
  return i <= t.size() && t.substr(i).starts_with(tokenText(tok));
}

// A line comment: "--", then everything before the first line feed or carriage return.
constexpr bool startsLineComment(std::string_view t, size_t i) { return tokenAt(t, i, Tok::LineCommentStart); }
constexpr bool endsLineComment(unsigned char c) { return c == '\n' || c == '\r'; }
// The offset of the byte that ends the line comment whose text goes on at `from`, or the text's size.
// Comments are common, so the two bytes are looked for with memchr.
inline size_t lineCommentEnd(std::string_view t, size_t from) {
  const char* const begin = t.data() + from;
  const void* lf = std::memchr(begin, '\n', t.size() - from);
  const size_t beforeLf = lf ? static_cast<size_t>(static_cast<const char*>(lf) - begin) : t.size() - from;
  const void* cr = std::memchr(begin, '\r', beforeLf);
  return from + (cr ? static_cast<size_t>(static_cast<const char*>(cr) - begin) : beforeLf);
}

// A block comment: "/*", then everything up to the first "*/" after it (comments do not nest).
constexpr bool startsBlockComment(std::string_view t, size_t i) { return tokenAt(t, i, Tok::BlockCommentStart); }
constexpr bool endsBlockComment(std::string_view t, size_t i) { return tokenAt(t, i, Tok::BlockCommentEnd); }
// Just past the "*/" that closes the block comment opening at `i`, or npos where none closes it.
inline size_t blockCommentEnd(std::string_view t, size_t i) {
  const size_t close = t.find(tokenText(Tok::BlockCommentEnd), i + 2);
  return close == std::string_view::npos ? close : close + 2;
}

// String and bit-string literals stand between two quotes, extended identifiers between two
// backslashes; a quote or a backslash written twice reads as the end of one and the start of the
// next, which hides nothing more.
inline constexpr char kStringQuote = tokenText(Tok::Quote)[0];
inline constexpr char kExtendedIdentifierMark = tokenText(Tok::Backslash)[0];

// Just past the next `mark` after the one at `open` (a mark written twice closes one text and opens
// the next), or npos where none follows.
inline size_t markedTextEnd(std::string_view t, size_t open, char mark) {
  const size_t close = t.find(mark, open + 1);
  return close == std::string_view::npos ? close : close + 1;
}

// A character literal of one byte: a tick, the character, a tick.
constexpr bool isOneByteCharacterLiteralAt(std::string_view t, size_t i) {
  const char tick = tokenText(Tok::Tick)[0];
  return byteAt(t, i) == tick && byteAt(t, i + 2) == tick;
}

// The element of those that begins at `i`, and just past its end (npos where it never closes);
// `None` and `i` where none begins there. A tick that begins a character literal's shape may be
// an attribute's or a qualified expression's after a name: the caller tells by what stands before.
enum class HidingElement : uint8_t { None, String, ExtendedIdentifier, LineComment, BlockComment, CharacterLiteral };
struct HidingSpan {
  HidingElement kind;
  size_t end;
};
inline HidingSpan hidingElementAt(std::string_view t, size_t i) {
  const char c = t[i];
  if (c == kStringQuote) return {HidingElement::String, markedTextEnd(t, i, c)};
  if (c == kExtendedIdentifierMark) return {HidingElement::ExtendedIdentifier, markedTextEnd(t, i, c)};
  if (startsLineComment(t, i)) return {HidingElement::LineComment, lineCommentEnd(t, i + 2)};
  if (startsBlockComment(t, i)) return {HidingElement::BlockComment, blockCommentEnd(t, i)};
  if (isOneByteCharacterLiteralAt(t, i)) return {HidingElement::CharacterLiteral, i + 3};
  return {HidingElement::None, i};
}

}  // namespace corvane::parser
