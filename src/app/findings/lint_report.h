#pragma once

#include <string>
#include <string_view>

#include "services/lint/lint_record.h"

namespace corvane::app {

inline constexpr std::string_view kCompactLineSeparator = ":";
inline constexpr std::string_view kCompactWarningLetter = "w";
inline constexpr std::string_view kCompactErrorLetter = "e";

// A file name as the lines of findings show it: bytes that are not valid UTF-8 as U+FFFD, and
// characters that would garble the line (an escape, a line feed) by name, as messages show them.
std::string shownFileName(std::string_view file);

// "file:line:column:letter:message". The file as shownFileName gives it; in the line and column,
// bytes that are not valid UTF-8 become U+FFFD; the letter and the message are copied unchanged.
std::string joinCompactLine(std::string_view file, std::string_view line, std::string_view column,
                            std::string_view letter, std::string_view message);

// The compact line of a finding, for tools: the letter "e" for errors, "w" for every other level.
std::string renderLintReport(const services::Lint& lint);

// The full line of a finding, for people: "file (line, column): " and the message, in bright red
// when `colour` is set.
std::string prettyLintReport(const services::Lint& lint, bool colour);

}  // namespace corvane::app
