#pragma once

// A raw text cut into the pieces that tell code from what only looks like it, read forward
// without the lexer, whether or not the text parses: comments, string and bit-string literals
// (with their base), words, numbers (a based literal whole), and the rest of the code. Where a
// cursor stands and where a name is written are both read from these pieces.

#include <cstddef>
#include <string_view>

#include "parser/kernel/state.h"
#include "parser/lexical/char_classes.h"
#include "parser/lexical/lexeme_bounds.h"

namespace corvane::services {

enum class TextPiece { Comment, String, Word, Number, OtherCode };

// The end of the word that begins at `begin` of `t`.
inline std::size_t wordEndFrom(std::string_view t, std::size_t begin) {
  while (begin < t.size() && parser::isWordOrNonAsciiByte(parser::byteAt(t, begin))) ++begin;
  return begin;
}

namespace text_pieces_detail {

// The end of the text between two `mark`s that begins at `open` (a doubled mark inside reads as
// one), just after the closing mark; such a text ends at its line's end at the latest.
inline std::size_t quotedEnd(std::string_view t, std::size_t open, char mark, bool& closed) {
  const std::size_t lineEnd = parser::lineEndFrom(t, open + 1);
  for (std::size_t at = open + 1; at < lineEnd; ++at) {
    if (t[at] != mark) continue;
    if (parser::byteAt(t, at + 1) == static_cast<unsigned char>(mark)) {
      ++at;
      continue;
    }
    closed = true;
    return at + 1;
  }
  closed = false;
  return lineEnd;
}

}  // namespace text_pieces_detail

// Calls `visit(piece, begin, end, toLineEnd)` for each piece of `t` from `at` on (where no comment
// or literal is open) in text order, until it returns false. `toLineEnd`: a comment or literal
// left open runs to its line's end (a block comment to the text's). Extended identifiers and
// character literals are code of their own (`OtherCode`), and a tick after a name opens no
// character literal. White space is not visited.
template <class Visit>
void forEachTextPiece(std::string_view t, std::size_t at, Visit&& visit) {
  using text_pieces_detail::quotedEnd;
  bool afterName = false;  // a tick here is an attribute's or a qualified expression's
  while (at < t.size()) {
    const unsigned char c = static_cast<unsigned char>(t[at]);
    TextPiece piece = TextPiece::OtherCode;
    std::size_t end = at + 1;
    bool open = false;
    bool name = false;
    if (parser::isAsciiBlank(c)) {
      afterName = false;
      ++at;
      continue;
    } else if (parser::startsLineComment(t, at)) {
      piece = TextPiece::Comment;
      end = parser::lineCommentEnd(t, at + 2);
      open = true;
    } else if (parser::startsBlockComment(t, at)) {
      piece = TextPiece::Comment;
      const std::size_t close = parser::blockCommentEnd(t, at);
      open = close == std::string_view::npos;
      end = open ? t.size() : close;
    } else if (parser::isWordOrNonAsciiByte(c)) {
      end = at;
      while (end < t.size() && parser::isWordOrNonAsciiByte(parser::byteAt(t, end))) ++end;
      name = true;
      if (parser::byteAt(t, end) == static_cast<unsigned char>(parser::kStringQuote)) {  // a bit-string's base
        bool closed = false;
        piece = TextPiece::String;
        end = quotedEnd(t, end, parser::kStringQuote, closed);
        open = !closed;
      } else if (parser::isAsciiDigit(c)) {
        piece = TextPiece::Number;
        const unsigned char mark = parser::byteAt(t, end);
        if (mark == '#' || mark == ':') {  // a based literal: base#digits#
          const std::size_t close = t.find(static_cast<char>(mark), end + 1);
          const std::size_t lineEnd = parser::lineEndFrom(t, end + 1);
          end = close == std::string_view::npos || close > lineEnd ? end : close + 1;
        }
      } else {
        piece = TextPiece::Word;
      }
    } else if (c == static_cast<unsigned char>(parser::kStringQuote)) {
      bool closed = false;
      piece = TextPiece::String;
      end = quotedEnd(t, at, parser::kStringQuote, closed);
      open = !closed;
    } else if (c == static_cast<unsigned char>(parser::kExtendedIdentifierMark)) {
      bool closed = false;
      end = quotedEnd(t, at, parser::kExtendedIdentifierMark, closed);
      name = true;
    } else if (!afterName && parser::isOneByteCharacterLiteralAt(t, at) && t[at + 1] != '\n' &&
               t[at + 1] != '\r') {
      end = at + 3;  // a line end is no character of a literal: only a block comment crosses lines
    } else {
      name = c == ')';
    }
    if (!visit(piece, at, end, open)) return;
    afterName = name;
    at = end;
  }
}

}  // namespace corvane::services
