#include "app/common/lint_lines.h"

#include "app/common/lint_report.h"
#include "parser/kernel/render.h"
#include "services/lint/parse_error_lint.h"

namespace corvane::app {

namespace {

std::string plainLine(const services::Lint& finding) {
  std::string position = std::to_string(finding.line) + ":" + std::to_string(finding.column) + ": ";
  if (!finding.file.empty()) position = shownFileName(finding.file) + ":" + position;
  return position + finding.message;
}

}  // namespace

std::string plainParseErrorLine(const std::string& fileName, const parser::ParseError& error) {
  return plainLine(services::lintOfParseError(fileName, error));
}

std::vector<std::string> lintLines(const parser::ParseResult& result, bool compact) {
  services::ReportedFindings findings(false, result, result.fileName);
  std::vector<std::string> lines;
  while (std::optional<services::Lint> finding = findings.next())
    lines.push_back(compact ? renderLintReport(*finding) : plainLine(*finding));
  return lines;
}

}  // namespace corvane::app
