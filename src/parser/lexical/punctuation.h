#pragma once

#include <array>
#include <cstdint>
#include <string_view>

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

// Their texts, indexed by Tok.
inline constexpr std::array<std::string_view, static_cast<size_t>(Tok::Count)> kTokenTexts = {
    ";", ":", "(", ")", ".", ",", "|", "=>", "<=", ":=", "<>", "[", "]", "=", "+", "-",
    "'", "\"", "#", "\\", "??", "--", "/*", "*/",
};

constexpr std::string_view tokenText(Tok t) { return kTokenTexts[static_cast<size_t>(t)]; }

// The replacement character that VHDL allows for "|" (a choice separator), read as it.
inline constexpr char kBarReplacement = '!';

// The table behind `token`, built once.
const Token* tokenTable();

// Looked up on almost every step of the grammar: inline, with the table fetched once.
inline const Token& token(Tok t) {
  static const Token* const table = tokenTable();
  return table[static_cast<size_t>(t)];
}

// The exact-text matcher for one of the shared tokens; skips no white space.
inline Outcome matchTok(Parser& p, Tok t) { return matchToken(p, token(t)); }

}  // namespace corvane::parser
