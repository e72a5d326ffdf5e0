#pragma once

#include <string_view>

#include "parser/kernel/parser.h"
#include "parser/kernel/token.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/space_consumer.h"
#include "parser/lexical/punctuation.h"
#include "syntax/expressions.h"

namespace corvane::parser {

// A delimiter where the grammar expects it: the exact text, then the white space and comments
// after it. The character after the delimiter is not looked at (":" matches the start of ":=").
inline Outcome symbol(Parser& p, Tok t) {
  // Most attempts meet another character; a quiet pass needs no detail to fail there.
  if (p.quiet && (p.atEnd() || p.peek() != static_cast<unsigned char>(tokenText(t)[0]))) return p.failQuietly();
  return tokenLexeme(p, token(t));
}

// "|" or its replacement character "!", and the white space after it; a failure expects "|".
inline Outcome choiceBar(Parser& p) {
  if (p.atEnd() || p.peek() != static_cast<unsigned char>(kBarReplacement)) return symbol(p, Tok::Bar);
  advancePlain(p.s, 1);
  return spaceConsumer(p) == ConsumedError ? ConsumedError : ConsumedOk;
}

// A delimiter that must not be the start of a longer operator (the label colon, the "=" of a
// unit declaration, the selection dot, the case-generate arrow, the box): fails empty when an
// operator character follows directly, with the error after the token and nothing expected.
Outcome lexemeToken(Parser& p, const Token& t);
inline Outcome lexemeToken(Parser& p, Tok t) { return lexemeToken(p, token(t)); }

// Succeeds empty where the input does not begin with "=>"; where it does, fails empty with "="
// unexpected and nothing expected. Keeps a positional association from taking the formal part
// of a named one.
Outcome notFollowedByArrow(Parser& p);

// A run of numeric characters (possibly empty) and the white space after it: the multiplier of
// a secondary unit declaration.
Outcome numericCharLexemeWs(Parser& p, std::string_view& digits);

// A bit-string literal up to its closing quote: optional length, base specifier, opening quote
// and the characters up to the next double quote. Fails empty where no bit string begins, and
// after consuming at an underscore of the value that does not stand between two characters.
Outcome bitStringLiteralLexeme(Parser& p, syntax::BaseSpecifier& base, std::string_view& value);

// The whole bit-string literal with its closing quote; no white space skipped after it.
Outcome bitStringLiteralClosed(Parser& p, syntax::BaseSpecifier& base, std::string_view& value);

}  // namespace corvane::parser
