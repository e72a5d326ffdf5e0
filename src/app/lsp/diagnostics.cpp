/*
 * Converts findings to protocol diagnostics and sends them as one notification. One TextLines over
 * the shared index serves all findings of a call, translating their lines and columns into
 * protocol positions.
 */
#include "app/lsp/diagnostics.h"

#include <nlohmann/json.hpp>

#include "app/lsp/protocol_json.h"
#include "app/lsp/text_positions.h"

namespace corvane::app::lsp {

int toDiagnosticSeverity(services::SeverityLevel severity) {
  // Lower numbers are graver in the protocol. Warning and critical share 2, and a value outside
  // the enumeration falls through to 1, an error.
  switch (severity) {
    case services::SeverityLevel::SeverityInfo: return 3;
    case services::SeverityLevel::SeverityWarning:
    case services::SeverityLevel::SeverityCritical: return 2;
    case services::SeverityLevel::SeverityError: return 1;
  }
  return 1;
}

nlohmann::json lintToDiagnostic(const services::Lint& finding, const TextLines& lines) {
  // The text's own column wins where it is set, that is, above zero; start and end are both
  // reckoned from the column chosen here.
  std::int64_t column = finding.textColumn > 0 ? finding.textColumn : finding.column;
  return {{"range",
           {{"start", positionJson(lines.protocolPosition(finding.line, column))},
            {"end", positionJson(lines.textEnd(finding.line, column, finding.textCodePoints))}}},
          {"severity", toDiagnosticSeverity(finding.severity)},
          {"source", "corvane"},
          {"message", finding.message}};
}

void sendDiagnostics(Outgoing& out, const std::string& uri, std::shared_ptr<const text::LineIndex> index,
                     const std::vector<services::Lint>& findings, std::optional<std::int64_t> version) {
  nlohmann::json diagnostics = nlohmann::json::array();
  // With no findings the index, which may be null, is not touched, and the empty array still goes
  // out.
  if (!findings.empty()) {
    TextLines lines(std::move(index));
    for (const services::Lint& finding : findings) diagnostics.push_back(lintToDiagnostic(finding, lines));
  }
  nlohmann::json params = {{"uri", uri}, {"diagnostics", std::move(diagnostics)}};
  if (version) params["version"] = *version;
  out.notify("textDocument/publishDiagnostics", std::move(params));
}

}  // namespace corvane::app::lsp
