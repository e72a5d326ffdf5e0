#pragma once

// The syntax errors of a document, published to the editor as diagnostics.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/lint/lint_record.h"
#include "app/lsp/outgoing.h"
#include "app/lsp/text_positions.h"

namespace corvane::app::lsp {

// A finding as a protocol Diagnostic: the range of the text it is about in
// the document (empty only at the end of the input), its severity, the
// source "corvane", its message.
nlohmann::json lintToDiagnostic(const services::Lint& finding, const TextLines& lines);

int toDiagnosticSeverity(services::SeverityLevel severity);

// One textDocument/publishDiagnostics notification with every finding, in
// order, for the URI as the editor sent it; no findings clear the document's.
// A version, where given, names the document's version the text is of. `index` indexes the text the
// findings are of (the index of its parse, which the requests about it share); it may be null
// when there are no findings.
void sendDiagnostics(Outgoing& out, const std::string& uri, std::shared_ptr<const text::LineIndex> index,
                     const std::vector<services::Lint>& findings, std::optional<std::int64_t> version = std::nullopt);

}  // namespace corvane::app::lsp
