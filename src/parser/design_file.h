#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "parser/parse_result.h"

namespace corvane::parser {

// How a file is parsed. Both ways give the same result. By default a quiet first pass keeps no
// error detail, and only a file with an error to report is parsed again in full; `FullOnly`
// keeps the detail from the start (for comparisons).
enum class ParsePasses : uint8_t { QuietFirst, FullOnly };

// Parses one whole VHDL file. Never fails: a failed parse is the main error of the result.
// Invalid UTF-8 in `text` is replaced, one U+FFFD per invalid byte, before parsing.
std::shared_ptr<const ParseResult> runDesignFileParser(std::string fileName, std::string text);
// The same for a text the caller keeps as well: the result shares it when it is valid UTF-8, so a
// large open document is held once.
std::shared_ptr<const ParseResult> runDesignFileParser(std::string fileName, std::shared_ptr<const std::string> text);
// The same, for a caller that trims the result before it shares it.
std::shared_ptr<ParseResult> runDesignFileParserWith(ParsePasses passes, std::string fileName, std::string text);

}  // namespace corvane::parser
