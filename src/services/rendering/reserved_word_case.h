#pragma once

// Reserved words in the case of a hover text's upper-case kind word ("SIGNAL x : unsigned(7 DOWNTO
// 0)"), so that one text does not mix the cases of the words the printers write.

#include <string>

namespace corvane::services {

// Upper-cases in place every reserved word of the VHDL text `text`; identifiers, extended
// identifiers, attribute designators after an apostrophe and the letters of literals stay as
// written.
void upperCaseReservedWords(std::string& text);

}  // namespace corvane::services
