#include "app/lsp/document_symbols.h"

#include <memory>

#include "app/jsonrpc/json_text.h"
#include "app/lsp/document_uri.h"
#include "app/lsp/file_text.h"
#include "app/lsp/handler_table.h"
#include "services/serving/document_tables.h"
#include "services/serving/project_requests.h"

namespace corvane::app::lsp {

namespace {

// Members in the order the protocol's other answers write them: by name.
void appendPosition(std::string& out, const TextLines::Position& position) {
  out += "{\"character\":";
  out += std::to_string(position.character);
  out += ",\"line\":";
  out += std::to_string(position.line);
  out += '}';
}

void appendRange(std::string& out, const TextLines& lines, const services::OutlineSpan& span) {
  out += "{\"end\":";
  appendPosition(out, lines.protocolPosition(span.end.line, span.end.col));
  out += ",\"start\":";
  appendPosition(out, lines.protocolPosition(span.start.line, span.start.col));
  out += '}';
}

void appendFlat(const std::string& uri, const TextLines& lines, const std::vector<services::OutlineSymbol>& symbols,
                std::string& out) {
  for (const services::OutlineSymbol& symbol : symbols) {
    if (out.size() > 1) out += ',';
    out += "{\"kind\":";
    out += std::to_string(protocolSymbolKind(symbol.kind));
    out += ",\"location\":{\"range\":";
    appendRange(out, lines, symbol.span);
    out += ",\"uri\":";
    jsonrpc::appendJsonString(out, uri);
    out += "},\"name\":";
    jsonrpc::appendJsonString(out, symbol.name);
    out += '}';
    appendFlat(uri, lines, symbol.children, out);
  }
}

void appendTree(const TextLines& lines, const std::vector<services::OutlineSymbol>& symbols, std::string& out) {
  out += '[';
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    const services::OutlineSymbol& symbol = symbols[i];
    if (i > 0) out += ',';
    out += '{';
    if (!symbol.children.empty()) {
      out += "\"children\":";
      appendTree(lines, symbol.children, out);
      out += ',';
    }
    out += "\"kind\":";
    out += std::to_string(protocolSymbolKind(symbol.kind));
    out += ",\"name\":";
    jsonrpc::appendJsonString(out, symbol.name);
    out += ",\"range\":";
    appendRange(out, lines, symbol.span);
    out += ",\"selectionRange\":";
    appendRange(out, lines, symbol.nameSpan);
    out += '}';
  }
  out += ']';
}

// The outline's text of a parse, made once for every request about that parse: pipelined
// requests for a large document's outline wait for one text and share it.
struct OutlineText {
  std::string uri;  // in the flat form, where every symbol names it
  std::shared_ptr<const std::string> text;
};

std::shared_ptr<const std::string> outlineText(const services::ParseResultPtr& parse, const std::string& uri,
                                               bool hierarchical) {
  auto make = [&] {
    TextLines lines(std::shared_ptr<const text::LineIndex>(parse, &parse->lines()));
    const std::vector<services::OutlineSymbol> outline = services::documentOutline(parse->designFile, parse->lines());
    return std::make_shared<const std::string>(hierarchical ? hierarchicalDocumentSymbols(lines, outline)
                                                            : flatDocumentSymbols(uri, lines, outline));
  };
  static const char kFlat = 0;
  static const char kTree = 0;
  auto kept = std::static_pointer_cast<const OutlineText>(parse->derived(hierarchical ? &kTree : &kFlat, [&] {
    return std::make_shared<const OutlineText>(OutlineText{hierarchical ? std::string() : uri, make()});
  }));
  // Another URI's flat outline names that URI: made again, not kept.
  return hierarchical || kept->uri == uri ? kept->text : make();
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

std::string flatDocumentSymbols(const std::string& uri, const TextLines& lines,
                                const std::vector<services::OutlineSymbol>& outline) {
  std::string symbols = "[";
  appendFlat(uri, lines, outline, symbols);
  symbols += ']';
  return symbols;
}

std::string hierarchicalDocumentSymbols(const TextLines& lines, const std::vector<services::OutlineSymbol>& outline) {
  std::string symbols;
  appendTree(lines, outline, symbols);
  return symbols;
}

std::shared_ptr<const std::string> documentSymbolHandler(LspSession& session, const nlohmann::json* params) {
  static const auto kNone = std::make_shared<const std::string>("[]");
  auto project = session.state.project;
  if (!project || params == nullptr) return kNone;
  std::string uri = documentUriParam(*params);
  auto document = session.state.documents->find(uri);
  if (document == session.state.documents->end()) return kNone;
  std::shared_ptr<const std::string> text = document->second;
  // A closed document's outline is its file's, where it has one.
  if (session.state.closed->count(uri)) {
    if (auto onDisk = fileTextOf(uri)) text = std::move(onDisk);
  }
  // Parsed under the same path as the document's diagnostics, so the two share one parse; an open
  // large text's as its lint parses it, never beside the parse of its text before.
  const bool openLarge = text == document->second && text->size() > services::kLargeDocumentBytes;
  services::ParseResultPtr parse =
      openLarge ? project->documentTables->parseLargeForRequest(*project->served, uri, uriFilePath(uri), text)
                : services::outlineParseFor(*project->served, uriFilePath(uri), text);
  if (!parse->succeeded()) return kNone;
  return outlineText(parse, uri, session.state.hierarchicalDocumentSymbols);
}

}  // namespace corvane::app::lsp
