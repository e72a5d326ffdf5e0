#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "parser/kernel/error.h"

namespace corvane::parser {

// Where the last token before `at` in `text` ends: the white space and comments before `at` read
// backwards. 0 when nothing but those stands before it.
size_t lastTokenEnd(std::string_view text, size_t at);

// Whether the last token before `at` in `text` is the word "end": the word at `at` then names
// the construct that "end" closes, and begins none.
bool followsEndWord(std::string_view text, size_t at);

// Where the blanks (spaces, tabs and line ends) just before `at` begin. A look back that reads no
// comment, so that it costs only the blanks it passes, wherever it is asked.
size_t blanksStart(std::string_view text, size_t at);

// Whether the word `word` (lower case), in any case, is the whole word that ends at `end`.
bool wordEndsAt(std::string_view text, size_t end, std::string_view word);

// Whether nothing but blanks and a line comment stand from `at` to the end of its line.
bool restOfLineIsBlank(std::string_view text, size_t at);

// Where the last word on the line of `from` begins, from `from` on, when no ";" stands before it
// outside string literals and nothing but blanks or a comment after it; 0 where there is none.
uint32_t lastWordOfLine(std::string_view text, uint32_t from);

// Whether the token at `at` stands on a later line than the last token before it: the line
// before it was left unfinished.
bool beginsLaterLine(std::string_view text, size_t at);

// A failure that expected ";" where the next token stands on a later line than the last one read
// is a missing ";" at the end of that last token: blank lines and comments can lie between, and
// the line that lacks it is the one to show. Moves such an error there (its message unchanged),
// about that last token as its text; leaves any other as it is. At the end of the text, the
// last token is the error's text even on the error's own line.
void placeMissingSemicolon(ParseError& e, std::string_view text);

}  // namespace corvane::parser
