#pragma once

// The outline of a design file as the protocol's records: a flat list of
// SymbolInformation, or, for a client that announces it supports them, a
// tree of DocumentSymbol.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "app/lsp/text_positions.h"
#include "services/queries/document_outline.h"

namespace corvane::app::lsp {

// The protocol's symbol kind of an outline kind.
int protocolSymbolKind(services::OutlineKind kind);

// SymbolInformation records (no container) in the outline's order, a symbol before what it holds,
// each located in the document of the URI; positions convert through the text.
nlohmann::json flatDocumentSymbols(const std::string& uri, const TextLines& lines,
                                   const std::vector<services::OutlineSymbol>& outline);
// DocumentSymbol records, each holding its children.
nlohmann::json hierarchicalDocumentSymbols(const TextLines& lines, const std::vector<services::OutlineSymbol>& outline);

}  // namespace corvane::app::lsp
