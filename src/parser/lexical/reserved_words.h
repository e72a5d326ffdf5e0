#pragma once

#include <span>
#include <string>
#include <string_view>

namespace corvane::parser {

// The reserved words of the parser: a fixed set of 95 lower-case words, those of VHDL-1993
// except "all" and "unaffected", which the grammar reads as names where they stand. The words
// VHDL-2008 added ("context", "force", "protected", ...) are not among them, so VHDL-93 code
// may name things with them. Shared read-only by the parser and the language services.
std::span<const std::string_view> reservedWords();

// Exact membership; callers pass the lower-case form of a word.
bool isReservedWord(std::string_view lowerCase);

// The sets a word can be checked against: identifiers refuse every reserved word, attribute
// designators (after an apostrophe) accept "range".
enum class ReservedSet : uint8_t { Identifiers, AttributeDesignators };

bool isInReservedSet(ReservedSet set, std::string_view lowerCase);

// Whether a word as written is in the set once lower-cased with `nameKey`.
bool isReservedIn(ReservedSet set, std::string_view word);
// The same for a word known to be ASCII.
bool isReservedAsciiIn(ReservedSet set, std::string_view word);

}  // namespace corvane::parser
