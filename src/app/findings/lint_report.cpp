#include "app/findings/lint_report.h"

#include "app/terminal/terminal_output.h"
#include "text/control_characters.h"
#include "text/utf8.h"

namespace corvane::app {

namespace {

std::string validText(std::string_view bytes) { return text::sanitizeUtf8(std::string(bytes)); }

}  // namespace

std::string shownFileName(std::string_view file) { return text::withControlCharactersNamed(validText(file)); }

std::string joinCompactLine(std::string_view file, std::string_view line, std::string_view column,
                            std::string_view letter, std::string_view message) {
  std::string joined = shownFileName(file);
  joined += kCompactLineSeparator;
  joined += validText(line);
  joined += kCompactLineSeparator;
  joined += validText(column);
  joined += kCompactLineSeparator;
  joined += letter;
  joined += kCompactLineSeparator;
  joined += message;
  return joined;
}

std::string renderLintReport(const services::Lint& lint) {
  std::string_view letter =
      lint.severity == services::SeverityLevel::SeverityError ? kCompactErrorLetter : kCompactWarningLetter;
  return joinCompactLine(lint.file, std::to_string(lint.line), std::to_string(lint.column), letter, lint.message);
}

std::string prettyLintReport(const services::Lint& lint, bool colour) {
  return shownFileName(lint.file) + " (" + std::to_string(lint.line) + ", " + std::to_string(lint.column) +
         "): " + colouredText(Colour::Red, lint.message, colour);
}

}  // namespace corvane::app
