#pragma once

// A parse error as a lint finding of the servers: the one-line message, or
// with `fancy` the multi-line one that shows the offending source line.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/lint/lint_record.h"
#include "parser/kernel/error.h"
#include "parser/parse_result.h"

namespace corvane::services {

// The finding of one parse error: its position, its text on one line, severity error.
Lint lintOfParseError(const std::string& fileName, const parser::ParseError& error);

// The text that ends a file's findings in place of the errors not reported.
std::string unreportedErrorsText(uint64_t count);

// The finding that stands for the errors of a file not reported, at the first of them.
Lint unreportedErrorsLint(const std::string& fileName, const parser::UnreportedErrors& unreported);

// The finding of `error`, found in `contents` parsed under `fileName`: severity error, position
// of the error, and its text on one line, or (fancy) the header "file:line:col:", the source line
// `line` of `contents` framed by "|" and a caret under the column, then the error's text with its
// line feeds. Tabs of the source line show as 8 spaces; an empty line as "<empty line>".
Lint parseErrorToLint(bool fancy, std::string_view contents, const std::string& fileName,
                      const parser::ParseError& error);

// The lines of a text by number (from 1), ended as the parser ends them: by a line feed, a lone
// carriage return, or a carriage return and a line feed (whose carriage return stays with the
// line's text, as in a text::LineIndex); a line past the end is empty. Each look-up goes on from the line found before when it can, so that the lines of a
// file's errors, which come in line order, cost one pass over the text.
class SourceLines {
 public:
  explicit SourceLines(std::string_view contents) : contents_(contents) {}
  std::string_view line(std::size_t number);

 private:
  std::string_view contents_;
  std::size_t line_ = 1;
  std::size_t start_ = 0;  // where line `line_` begins
};

// The findings of a parse one at a time, in the order they are reported: the errors the parser
// recovered from, in the order it met them, then the error that ended the parse, at most
// kMaxReportedErrors in all, each as parseErrorToLint makes it from the parsed text; then one
// finding for the errors past those, when there are any. The parse must outlive it.
class ReportedFindings {
 public:
  ReportedFindings(bool fancy, const parser::ParseResult& result, std::string fileName);
  // The next finding; none once all have been given.
  std::optional<Lint> next();

 private:
  Lint finding(const parser::ParseError& error);

  bool fancy_;
  const parser::ParseResult& result_;
  std::string fileName_;
  SourceLines lines_;
  std::size_t recoveredLeft_;
  bool fatalTaken_ = false;
  bool unreportedTaken_ = false;
  parser::UnreportedErrors unreported_;
};

// Every finding ReportedFindings gives, in order.
std::vector<Lint> reportedFindings(bool fancy, const parser::ParseResult& result, const std::string& fileName);

}  // namespace corvane::services
