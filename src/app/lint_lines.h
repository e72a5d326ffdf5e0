#pragma once

#include <string>
#include <vector>

#include "services/lint/lint_record.h"
#include "parser/parse_result.h"

namespace corvane::app {

// The finding of one parse error: its position, its text on one line, severity error.
Lint lintOfParseError(const std::string& fileName, const parser::ParseError& error);

// The plain line of a parse error: "file:line:column: " and its text on one line.
std::string plainParseErrorLine(const std::string& fileName, const parser::ParseError& error);

// Calls `visit` on each error of the parse: the errors the parser recovered from, in the order it
// met them, then the error that ended the parse.
template <class Visit>
void forEachParseError(const parser::ParseResult& result, Visit&& visit) {
  for (auto error = result.recovered.rbegin(); error != result.recovered.rend(); ++error) visit(*error);
  if (result.mainError) visit(*result.mainError);
}

// The lines `lint` prints for one parsed file: the errors the parser recovered from, in the order
// it met them, then the error that ended the parse; plain, or compact for tools.
std::vector<std::string> lintLines(const parser::ParseResult& result, bool compact);

}  // namespace corvane::app
