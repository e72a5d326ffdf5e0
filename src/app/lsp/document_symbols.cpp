#include "app/lsp/document_symbols.h"

#include <array>

#include "app/lsp/document_uri.h"
#include "app/lsp/file_text.h"
#include "app/lsp/handler_table.h"
#include "app/lsp/protocol_json.h"
#include "services/serving/project_requests.h"

namespace corvane::app::lsp {

namespace {

nlohmann::json rangeOf(const TextLines& lines, const services::OutlineSpan& span) {
  return rangeJson(lines.protocolPosition(span.start.line, span.start.col),
                   lines.protocolPosition(span.end.line, span.end.col));
}

void appendFlat(const std::string& uri, const TextLines& lines, const std::vector<services::OutlineSymbol>& symbols,
                nlohmann::json& out) {
  for (const services::OutlineSymbol& symbol : symbols) {
    out.push_back({{"name", symbol.name},
                   {"kind", protocolSymbolKind(symbol.kind)},
                   {"location", locationJson(uri, rangeOf(lines, symbol.span))}});
    appendFlat(uri, lines, symbol.children, out);
  }
}

}  // namespace

int protocolSymbolKind(services::OutlineKind kind) {
  // The protocol's words for them: Interface 11, Class 5, Package 4, Method 6, Field 8, Constant 14,
  // Variable 13, Struct 23, Function 12, Object 19, Namespace 3, Property 7, TypeParameter 26.
  using services::OutlineKind;
  switch (kind) {
    case OutlineKind::Entity: return 11;
    case OutlineKind::Architecture: return 5;
    case OutlineKind::Package: return 4;
    case OutlineKind::PackageBody: return 4;
    case OutlineKind::Process: return 6;
    case OutlineKind::Signal: return 8;
    case OutlineKind::Constant: return 14;
    case OutlineKind::Variable: return 13;
    case OutlineKind::Type: return 23;
    case OutlineKind::Subtype: return 23;
    case OutlineKind::Function: return 12;
    case OutlineKind::Procedure: return 12;
    case OutlineKind::Component: return 11;
    case OutlineKind::Instance: return 19;
    case OutlineKind::Block: return 3;
    case OutlineKind::Generate: return 3;
    case OutlineKind::Port: return 7;
    case OutlineKind::Generic: return 26;
  }
  return 2;
}

nlohmann::json flatDocumentSymbols(const std::string& uri, const TextLines& lines,
                                   const std::vector<services::OutlineSymbol>& outline) {
  nlohmann::json symbols = nlohmann::json::array();
  appendFlat(uri, lines, outline, symbols);
  return symbols;
}

nlohmann::json hierarchicalDocumentSymbols(const TextLines& lines, const std::vector<services::OutlineSymbol>& outline) {
  nlohmann::json symbols = nlohmann::json::array();
  for (const services::OutlineSymbol& symbol : outline) {
    nlohmann::json record = {{"name", symbol.name},
                             {"kind", protocolSymbolKind(symbol.kind)},
                             {"range", rangeOf(lines, symbol.span)},
                             {"selectionRange", rangeOf(lines, symbol.nameSpan)}};
    if (!symbol.children.empty()) record["children"] = hierarchicalDocumentSymbols(lines, symbol.children);
    symbols.push_back(std::move(record));
  }
  return symbols;
}

nlohmann::json documentSymbolHandler(LspSession& session, const nlohmann::json* params) {
  auto project = session.state.project;
  if (!project || params == nullptr) return nlohmann::json::array();
  std::string uri = documentUriParam(*params);
  auto document = session.state.documents->find(uri);
  if (document == session.state.documents->end()) return nlohmann::json::array();
  std::shared_ptr<const std::string> text = document->second;
  // A closed document's outline is its file's, where it has one.
  if (session.state.closed->count(uri)) {
    if (auto onDisk = fileTextOf(uri)) text = std::move(onDisk);
  }
  // Parsed under the same path as the document's diagnostics, so the two share one parse.
  services::TextOutline outline = services::outlineFor(*project->served, uriFilePath(uri), text);
  if (outline.symbols.empty()) return nlohmann::json::array();
  // Placed by the parse's own index of the text, made once for every reader of that parse.
  TextLines lines(std::shared_ptr<const text::LineIndex>(outline.parse, &outline.parse->lines()));
  if (session.state.hierarchicalDocumentSymbols) return hierarchicalDocumentSymbols(lines, outline.symbols);
  return flatDocumentSymbols(uri, lines, outline.symbols);
}

}  // namespace corvane::app::lsp
