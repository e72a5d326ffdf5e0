/*
 * Turns the errors of a parse into lint findings, either with a one-line message or with an
 * excerpt of the source line and a caret. ReportedFindings hands them out one by one, and
 * reportedFindings drains it into a vector. One SourceLines serves the whole listing, so its
 * position in the text carries over from one excerpt to the next.
 */
#include "services/lint/parse_error_lint.h"

#include <cstddef>
#include <utility>

#include "parser/kernel/render.h"
#include "parser/kernel/state.h"

namespace corvane::services {

namespace {

constexpr std::string_view kTabAsSpaces = "        ";

std::string shownLine(std::string_view line) {
  if (line.empty()) return "<empty line>";
  std::string out;
  out.reserve(line.size());
  for (char c : line) {
    if (c == '\t')
      out += kTabAsSpaces;
    else
      out += c;
  }
  return out;
}

// Gives "name:3:7", or just "3:7" when there is no file name.
std::string positionText(std::string_view fileName, const parser::ParseError& error) {
  std::string lineCol = std::to_string(error.line) + ":" + std::to_string(error.col);
  if (fileName.empty()) return lineCol;
  return std::string(fileName) + ":" + lineCol;
}

}  // namespace

std::string unreportedErrorsText(uint64_t count) {
  return std::to_string(count) + (count == 1 ? " more error not shown" : " more errors not shown");
}

Lint unreportedErrorsLint(const std::string& fileName, const parser::UnreportedErrors& unreported) {
  return Lint{fileName, unreported.line, unreported.col, unreportedErrorsText(unreported.count),
              SeverityLevel::SeverityError};
}

namespace {

// The message as the finding's text: no line of any output ends with a blank, and the message's
// last line feed would be one.
std::string findingMessage(const parser::ParseError& error) {
  std::string message = parser::parseErrorLine(error);
  while (!message.empty() && message.back() == ' ') message.pop_back();
  return message;
}

}  // namespace

Lint lintOfParseError(const std::string& fileName, const parser::ParseError& error) {
  return Lint{fileName,       error.line, error.col, findingMessage(error), SeverityLevel::SeverityError,
              error.unexpectedCol, error.unexpectedCodePoints};
}

namespace {

std::string excerptOfLine(std::string_view sourceLine, std::string_view fileName, const parser::ParseError& error) {
  const std::string number = std::to_string(error.line);
  const std::string pad(number.size() + 1, ' ');
  std::string out = positionText(fileName, error) + ":\n";
  out += pad + "|\n";
  out += number + " | " + shownLine(sourceLine) + "\n";
  // Column 5 puts four blanks before the caret. Column 0 is caught because 0 - 1 would become a
  // huge blank count.
  out += pad + "| " + std::string(error.col > 0 ? error.col - 1 : 0, ' ') + "^\n";
  out += parser::parseErrorText(error);
  return out;
}

Lint findingOnLine(bool fancy, std::string_view sourceLine, const std::string& fileName,
                   const parser::ParseError& error) {
  Lint lint = lintOfParseError(fileName, error);
  if (fancy) lint.message = excerptOfLine(sourceLine, fileName, error);
  return lint;
}

}  // namespace

Lint parseErrorToLint(bool fancy, std::string_view contents, const std::string& fileName,
                      const parser::ParseError& error) {
  // Only the excerpt needs the source line, so a plain finding skips the search through the text.
  return findingOnLine(fancy, fancy ? SourceLines(contents).line(error.line) : std::string_view(), fileName, error);
}

std::string_view SourceLines::line(std::size_t number) {
  if (number < line_) {
    line_ = 1;
    start_ = 0;
  }
  for (; line_ < number; ++line_) {
    std::size_t end = parser::lineEndFrom(contents_, start_);
    // There is no line after this one, so the answer is empty. `line_` and `start_` still describe
    // the last line, and later calls can go on from them.
    if (end == contents_.size()) return {};
    start_ = end + 1;
  }
  return contents_.substr(start_, parser::lineEndFrom(contents_, start_) - start_);
}

// A result without text gives an empty view, so its excerpts show "<empty line>". The unreported
// count is a copy, because next() may add the fatal error to it.
ReportedFindings::ReportedFindings(bool fancy, const parser::ParseResult& result, std::string fileName)
    : fancy_(fancy),
      result_(result),
      fileName_(std::move(fileName)),
      lines_(result.text ? std::string_view(*result.text) : std::string_view()),
      recoveredLeft_(result.recovered.size()),
      unreported_(result.unreported) {}

Lint ReportedFindings::finding(const parser::ParseError& error) {
  return findingOnLine(fancy_, fancy_ ? lines_.line(error.line) : std::string_view(), fileName_, error);
}

// Goes through three stages: recovered errors, the fatal error, then the count of the rest. The
// fatal error must come before the count, since it may raise it; once all are taken, further calls
// give nothing.
std::optional<Lint> ReportedFindings::next() {
  // The recovered errors are kept newest first.
  if (recoveredLeft_ > 0) return finding(result_.recovered[--recoveredLeft_]);
  if (!fatalTaken_) {
    fatalTaken_ = true;
    if (result_.mainError) {
      const parser::ParseError& fatal = *result_.mainError;
      // A full list of recovered errors leaves no room for the fatal one, which is then counted
      // instead of shown.
      if (result_.recovered.size() < parser::kMaxReportedErrors) return finding(fatal);
      // With 3 already unreported the count becomes 4 and keeps its place; with none, the fatal
      // error gives the place and the count is 1.
      if (unreported_.count++ == 0) unreported_ = parser::UnreportedErrors{1, fatal.line, fatal.col};
    }
  }
  if (unreportedTaken_ || unreported_.count == 0) return std::nullopt;
  unreportedTaken_ = true;
  return unreportedErrorsLint(fileName_, unreported_);
}

std::vector<Lint> reportedFindings(bool fancy, const parser::ParseResult& result, const std::string& fileName) {
  ReportedFindings findings(fancy, result, fileName);
  std::vector<Lint> all;
  while (std::optional<Lint> finding = findings.next()) all.push_back(std::move(*finding));
  return all;
}

}  // namespace corvane::services
