/*
 * Renders each parse error of a result as one line, in the order the errors are visited. Compact
 * lines go by way of a lint record; plain ones are put together here.
 */
#include "app/lint/lint_lines.h"

#include "app/common/lint_report.h"
#include "parser/kernel/render.h"
#include "services/lint/parse_error_lint.h"

namespace corvane::app {

std::string plainParseErrorLine(const std::string& fileName, const parser::ParseError& error) {
  std::string position = std::to_string(error.line) + ":" + std::to_string(error.col) + ": ";
  if (!fileName.empty()) position = fileName + ":" + position;
  return position + parser::parseErrorLine(error);
}

std::vector<std::string> lintLines(const parser::ParseResult& result, bool compact) {
  auto render = [&](const parser::ParseError& error) {
    return compact ? renderLintReport(services::lintOfParseError(result.fileName, error))
                   : plainParseErrorLine(result.fileName, error);
  };
  std::vector<std::string> lines;
  services::forEachParseError(result, [&](const parser::ParseError& error) { lines.push_back(render(error)); });
  return lines;
}

}  // namespace corvane::app
