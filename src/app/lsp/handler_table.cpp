/*
 * Maps protocol method names to their handlers and derives the announced yes-or-no capabilities
 * from the same table, so that the two agree. Small builders fill one constant table, findHandler
 * scans it by name, and serverCapabilities looks up each such capability's method there. The table
 * never changes, so a pointer to an entry stays good while the server runs.
 */
#include "app/lsp/handler_table.h"

#include <nlohmann/json.hpp>

#include <array>

namespace corvane::app::lsp {

namespace {

HandlerEntry request(std::string_view method, RequestHandler handler = nullptr) { return {method, true, handler}; }
// The fields are filled by position: the nulls stand for `request` and `notification`, so a field
// added before `textRequest` in HandlerEntry would shift the handler.
HandlerEntry textRequest(std::string_view method, TextRequestHandler handler) {
  return {method, true, nullptr, nullptr, handler};
}
HandlerEntry partsRequest(std::string_view method, PartsRequestHandler handler) {
  return {method, true, nullptr, nullptr, nullptr, handler};
}
HandlerEntry notification(std::string_view method, NotificationHandler handler = nullptr) {
  return {method, false, nullptr, handler};
}

// A method listed without a handler is still found, as an empty entry, while one outside the table
// gives null. The count must match the rows: a larger one would add entries with an empty method
// name.
const std::array<HandlerEntry, 23> kHandlers = {
    request("textDocument/hover", hoverHandler),
    textRequest("textDocument/completion", completionHandler),
    request("completionItem/resolve"),
    request("textDocument/signatureHelp"),
    request("textDocument/definition", definitionHandler),
    partsRequest("textDocument/references", referencesHandler),
    request("textDocument/documentHighlight"),
    partsRequest("textDocument/documentSymbol", documentSymbolHandler),
    request("workspace/symbol"),
    request("textDocument/codeAction"),
    request("textDocument/codeLens"),
    request("codeLens/resolve"),
    request("textDocument/formatting"),
    request("textDocument/rangeFormatting"),
    request("textDocument/onTypeFormatting"),
    request("textDocument/rename"),
    notification("workspace/didChangeConfiguration"),
    notification("textDocument/didOpen", didOpenHandler),
    notification("textDocument/didChange", didChangeHandler),
    notification("textDocument/didClose", didCloseHandler),
    notification("textDocument/didSave", didSaveHandler),
    notification("workspace/didChangeWatchedFiles", didChangeWatchedFilesHandler),
    notification("$/cancelRequest"),
};

// The yes-or-no capabilities: announced as true exactly when their method has a handler.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kProviders = {{
    {"hoverProvider", "textDocument/hover"},
    {"definitionProvider", "textDocument/definition"},
    {"referencesProvider", "textDocument/references"},
    {"documentHighlightProvider", "textDocument/documentHighlight"},
    {"documentSymbolProvider", "textDocument/documentSymbol"},
    {"workspaceSymbolProvider", "workspace/symbol"},
    {"codeActionProvider", "textDocument/codeAction"},
    {"documentFormattingProvider", "textDocument/formatting"},
    {"documentRangeFormattingProvider", "textDocument/rangeFormatting"},
    {"renameProvider", "textDocument/rename"},
}};

constexpr int kFullTextSync = 1;

// The object form of the synchronisation: clients that read only the bare number send no didSave.
nlohmann::json textDocumentSync() {
  return {{"openClose", true}, {"change", kFullTextSync}, {"save", {{"includeText", false}}}};
}

}  // namespace

const HandlerEntry* findHandler(std::string_view method) {
  for (const HandlerEntry& entry : kHandlers)
    if (entry.method == method) return &entry;
  return nullptr;
}

nlohmann::json serverCapabilities() {
  // Full text on every change, and completion without resolve support or trigger characters: an empty
  // completion object reads as no completion to some clients.
  nlohmann::json capabilities = {{"textDocumentSync", textDocumentSync()},
                                 {"completionProvider", {{"resolveProvider", false}}}};
  // Each method in kProviders must also be in kHandlers, as the entry found is read directly. An
  // empty entry leaves its capability out rather than false: hover has a handler and gives
  // `hoverProvider` true, rename has none and gives no `renameProvider`.
  for (const auto& [capability, method] : kProviders)
    if (findHandler(method)->filled()) capabilities[std::string(capability)] = true;
  return capabilities;
}

}  // namespace corvane::app::lsp
