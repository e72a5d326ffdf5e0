/*
 * Reads support flags out of the client's JSON through one shared walk; the two named queries
 * differ just in the path they hand it, and null parameters answer false.
 */
#include "app/lsp/client_capabilities.h"

namespace corvane::app::lsp {

bool announcesCapability(const nlohmann::json* initializeParams, std::initializer_list<const char*> path) {
  if (initializeParams == nullptr || !initializeParams->is_object()) return false;
  auto capabilities = initializeParams->find("capabilities");
  if (capabilities == initializeParams->end()) return false;
  const nlohmann::json* at = &*capabilities;
  for (const char* member : path) {
    if (!at->is_object()) return false;
    auto found = at->find(member);
    if (found == at->end()) return false;
    at = &*found;
  }
  // A last member of another type, such as an object or the string "true", counts as false;
  // testing the type first keeps get from throwing.
  return at->is_boolean() && at->get<bool>();
}

bool supportsHierarchicalSymbols(const nlohmann::json* initializeParams) {
  return announcesCapability(initializeParams, {"textDocument", "documentSymbol", "hierarchicalDocumentSymbolSupport"});
}

bool supportsDiagnosticVersions(const nlohmann::json* initializeParams) {
  return announcesCapability(initializeParams, {"textDocument", "publishDiagnostics", "versionSupport"});
}

}  // namespace corvane::app::lsp
