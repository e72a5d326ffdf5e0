#include "services/lint/parse_error_lint.h"

#include <cstddef>

#include "parser/kernel/render.h"

namespace corvane::services {

namespace {

constexpr std::string_view kTabAsSpaces = "        ";

// Line `number` (from 1) of the text, lines ended by the line feed alone; a
// line past the end is empty.
std::string_view sourceLine(std::string_view contents, std::size_t number) {
  std::size_t start = 0;
  for (std::size_t line = 1; line < number; ++line) {
    std::size_t end = contents.find('\n', start);
    if (end == std::string_view::npos) return {};
    start = end + 1;
  }
  std::size_t end = contents.find('\n', start);
  return contents.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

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

std::string positionText(std::string_view fileName, const parser::ParseError& error) {
  std::string lineCol = std::to_string(error.line) + ":" + std::to_string(error.col);
  if (fileName.empty()) return lineCol;
  return std::string(fileName) + ":" + lineCol;
}

}  // namespace

Lint lintOfParseError(const std::string& fileName, const parser::ParseError& error) {
  return Lint{fileName, error.line, error.col, parser::parseErrorLine(error), SeverityLevel::SeverityError};
}

std::string renderParseErrorExcerpt(std::string_view contents, std::string_view fileName,
                                    const parser::ParseError& error) {
  const std::string number = std::to_string(error.line);
  const std::string pad(number.size() + 1, ' ');
  std::string out = positionText(fileName, error) + ":\n";
  out += pad + "|\n";
  out += number + " | " + shownLine(sourceLine(contents, error.line)) + "\n";
  out += pad + "| " + std::string(error.col > 0 ? error.col - 1 : 0, ' ') + "^\n";
  out += parser::parseErrorText(error);
  return out;
}

Lint parseErrorToLint(bool fancy, std::string_view contents, const std::string& fileName,
                      const parser::ParseError& error) {
  Lint lint = lintOfParseError(fileName, error);
  if (fancy) lint.message = renderParseErrorExcerpt(contents, fileName, error);
  return lint;
}

}  // namespace corvane::services
