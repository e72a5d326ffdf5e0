#pragma once

// A parse error as a lint finding of the servers: the one-line message, or
// with `fancy` the multi-line one that shows the offending source line.

#include <string>
#include <string_view>

#include "services/lint/lint_record.h"
#include "parser/kernel/error.h"

namespace corvane::app::server {

// The header "file:line:col:", the source line `line` of `contents` framed by
// "|" and a caret under the column, then the error's text with its line feeds.
// Tabs of the source line show as 8 spaces; an empty line as "<empty line>".
std::string renderParseErrorExcerpt(std::string_view contents, std::string_view fileName,
                                    const parser::ParseError& error);

// The finding of `error`, found in `contents` parsed under `fileName`:
// severity error, position of the error, one-line or (fancy) multi-line text.
Lint parseErrorToLint(bool fancy, std::string_view contents, const std::string& fileName,
                      const parser::ParseError& error);

}  // namespace corvane::app::server
