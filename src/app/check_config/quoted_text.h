#pragma once

#include <string>
#include <string_view>

namespace corvane::app {

// The text between double quotes with the escapes of the program's structural texts: a double
// quote and a backslash get a backslash; line feed, tab and the other control characters with a
// one-letter C escape use it; the remaining ones below 32 and 127 their ASCII names ("\NUL",
// "\DEL"); every character above 127 its decimal code point ("\233"), with "\&" between such an
// escape and a following digit, and between "\SO" and a following "H". Invalid UTF-8 bytes are
// taken as U+FFFD.
std::string quotedText(std::string_view utf8);

}  // namespace corvane::app
