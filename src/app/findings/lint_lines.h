#pragma once

#include <string>
#include <vector>

#include "parser/parse_result.h"

namespace corvane::app {

// The plain line of a parse error: "file:line:column: " and its text on one line.
std::string plainParseErrorLine(const std::string& fileName, const parser::ParseError& error);

// The lines `lint` prints for one parsed file: the errors the parser recovered from, in the order
// it met them, then the error that ended the parse, and past the number reported one line that
// tells how many more there are; plain, or compact for tools.
std::vector<std::string> lintLines(const parser::ParseResult& result, bool compact);

// The same lines with the file's part said once: each line is `file` followed by one of `tails`.
// A thousand errors under a long folder path cost a few bytes each instead of the path each.
struct LintLineTails {
  std::string file;
  std::vector<std::string> tails;
};
LintLineTails lintLineTails(const parser::ParseResult& result, bool compact);

}  // namespace corvane::app
