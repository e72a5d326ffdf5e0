#pragma once

#include <cstdint>
#include <string_view>

namespace corvane::parser {

// Where the line on which a statement that failed at `at` begins ends in the word "loop" (not
// after "end"), with no ";" from `at` to it outside string literals, where the statement begins
// its line or follows a ";" on it: the statement is a loop whose header broke ("fo(r i in 1 to 5
// loop", "w = hile c loop", a lost "for"), and its body begins after that word. 0 where not (a
// statement after a header's "loop" on the same line is the first of that loop's body; a whole
// "for" before the "loop" begins that loop, where the list's skip stops).
uint32_t brokenLoopHeaderEnd(std::string_view text, uint32_t at);

}  // namespace corvane::parser
