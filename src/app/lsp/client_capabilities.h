#pragma once

// What the client's `initialize` parameters announce it supports.

#include <nlohmann/json.hpp>

#include <initializer_list>

namespace corvane::app::lsp {

// Whether the boolean at `capabilities.<path...>` of the parameters is true. The members are
// walked one by one: a member that is missing or of another type on the way is no support, not
// an error.
bool announcesCapability(const nlohmann::json* initializeParams, std::initializer_list<const char*> path);

// `textDocument.documentSymbol.hierarchicalDocumentSymbolSupport`.
bool supportsHierarchicalSymbols(const nlohmann::json* initializeParams);

// `textDocument.publishDiagnostics.versionSupport`: diagnostics name the version they are of.
bool supportsDiagnosticVersions(const nlohmann::json* initializeParams);

}  // namespace corvane::app::lsp
