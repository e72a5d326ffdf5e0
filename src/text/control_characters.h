#pragma once

// The names of the characters that would garble a line of printed text, for messages that quote
// what they met: parse errors, configuration failures, file names in findings.

#include <string>
#include <string_view>

namespace corvane::text {

// The name of a character that would garble a message line (a control character, delete, "next
// line" or the non-breaking space), or null for one that shows as itself. Space is named too
// ("space"): callers name it only where it stands alone.
const char* controlCharacterName(char32_t c);

// The text with each character that would garble a message line written as its name in angle
// brackets: "<escape>". Space stays itself.
std::string withControlCharactersNamed(std::string_view text);

}  // namespace corvane::text
