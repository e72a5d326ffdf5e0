#include "app/findings/lint_lines.h"

#include "app/findings/lint_report.h"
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
  LintLineTails shown = lintLineTails(result, compact);
  std::vector<std::string> lines;
  lines.reserve(shown.tails.size());
  for (const std::string& tail : shown.tails) lines.push_back(shown.file + tail);
  return lines;
}

LintLineTails lintLineTails(const parser::ParseResult& result, bool compact) {
  services::ReportedFindings findings(false, result, result.fileName);
  LintLineTails shown;
  while (std::optional<services::Lint> finding = findings.next()) {
    finding->file.clear();
    shown.tails.push_back(compact ? renderLintReport(*finding) : plainLine(*finding));
  }
  // Every finding is of the file: its lines begin with the file's part, and without a file they
  // are the rest of them. A file without findings holds no part: the outcomes of a large run's
  // clean files wait for their turn by the hundred thousand, and their bytes count.
  if (!shown.tails.empty()) {
    if (compact)
      shown.file = shownFileName(result.fileName);
    else if (!result.fileName.empty())
      shown.file = shownFileName(result.fileName) + ":";
  }
  return shown;
}

}  // namespace corvane::app
