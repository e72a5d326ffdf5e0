#pragma once

#include <memory>
#include <string>

#include "parser/parse_result.h"

namespace corvane::parser {

// Parses one whole VHDL file. Never fails: a failed parse is the main error of the result.
// Invalid UTF-8 in `text` is replaced, one U+FFFD per invalid byte, before parsing.
std::shared_ptr<const ParseResult> runDesignFileParser(std::string fileName, std::string text);

}  // namespace corvane::parser
