#pragma once

// A parse error as a lint finding of the servers: the one-line message, or
// with `fancy` the multi-line one that shows the offending source line.

#include <string>
#include <string_view>

#include "services/lint/lint_record.h"
#include "parser/kernel/error.h"
#include "parser/parse_result.h"

namespace corvane::services {

// The finding of one parse error: its position, its text on one line, severity error.
Lint lintOfParseError(const std::string& fileName, const parser::ParseError& error);

// Calls `visit` on each error of the parse: the errors the parser recovered from, in the order it
// met them, then the error that ended the parse.
template <class Visit>
void forEachParseError(const parser::ParseResult& result, Visit&& visit) {
  for (auto error = result.recovered.rbegin(); error != result.recovered.rend(); ++error) visit(*error);
  if (result.mainError) visit(*result.mainError);
}

// The header "file:line:col:", the source line `line` of `contents` framed by
// "|" and a caret under the column, then the error's text with its line feeds.
// Tabs of the source line show as 8 spaces; an empty line as "<empty line>".
std::string renderParseErrorExcerpt(std::string_view contents, std::string_view fileName,
                                    const parser::ParseError& error);

// The finding of `error`, found in `contents` parsed under `fileName`:
// severity error, position of the error, one-line or (fancy) multi-line text.
Lint parseErrorToLint(bool fancy, std::string_view contents, const std::string& fileName,
                      const parser::ParseError& error);

}  // namespace corvane::services
