#pragma once

#include <cstdint>

#include "parser/kernel/parser.h"
#include "parser/kernel/token.h"

namespace corvane::parser {

// The fixed punctuation and delimiter texts of the grammar. Every place that reads one of them
// uses the one shared Token (text, length, expected item) of this table.
enum class Tok : uint8_t {
  Semicolon,          // ;
  Colon,              // :
  LParen,             // (
  RParen,             // )
  Dot,                // .
  Comma,              // ,
  Bar,                // |
  Arrow,              // =>
  LessEqual,          // <=
  ColonEqual,         // :=
  Box,                // <>
  LBracket,           // [
  RBracket,           // ]
  Equal,              // =
  Plus,               // +
  Minus,              // -
  Tick,               // '
  Quote,              // "
  Hash,               // #
  Backslash,          // backslash
  QuestionQuestion,   // ??
  LineCommentStart,   // --
  BlockCommentStart,  // /*
  BlockCommentEnd,    // */
  Count
};

const Token& token(Tok t);

// The exact-text matcher for one of the shared tokens; skips no white space.
inline Res matchTok(Parser& p, Tok t) { return matchToken(p, token(t)); }

}  // namespace corvane::parser
