#pragma once

// The protocol methods the language server routes, which of them it answers,
// and the capabilities that follow from that.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "app/lsp/session.h"

namespace corvane::app::lsp {

// A request handler's result is the answer's result: null for no single
// result, an empty array for no list. `params` is null when the message has
// none. InvalidParams thrown by a handler becomes the answer's error.
using RequestHandler = nlohmann::json (*)(LspSession& session, const nlohmann::json* params);
// A notification handler may take out of `params` what it keeps, such as a document's text.
using NotificationHandler = void (*)(LspSession& session, nlohmann::json* params);
// A request handler that writes its result's JSON text itself, for results too large to build as a
// value; never null. A text may be shared by the answers of several requests.
using TextRequestHandler = std::shared_ptr<const std::string> (*)(LspSession& session, const nlohmann::json* params);
// A result's JSON text made a part at a time, for a result too large to hold at once: `bytes`
// long, the same text at each call of `write`.
struct ResultParts {
  std::size_t bytes = 0;
  BodyParts write;
};
// A request handler that gives its result's JSON text in parts, in place of `request`.
using PartsRequestHandler = ResultParts (*)(LspSession& session, const nlohmann::json* params);

struct HandlerEntry {
  std::string_view method;
  bool isRequest = true;
  RequestHandler request = nullptr;  // for requests; null when the entry is empty
  NotificationHandler notification = nullptr;  // for notifications; null when the entry is empty
  TextRequestHandler textRequest = nullptr;  // for requests in place of `request`
  PartsRequestHandler partsRequest = nullptr;  // likewise
  bool answers() const { return request != nullptr || textRequest != nullptr || partsRequest != nullptr; }
  bool filled() const { return answers() || notification != nullptr; }
};

// The entry of a method; null for a method outside the table.
const HandlerEntry* findHandler(std::string_view method);

// The "capabilities" member of the answer to initialize.
nlohmann::json serverCapabilities();

// The handlers of the table.
nlohmann::json hoverHandler(LspSession& session, const nlohmann::json* params);
std::shared_ptr<const std::string> completionHandler(LspSession& session, const nlohmann::json* params);
nlohmann::json definitionHandler(LspSession& session, const nlohmann::json* params);
ResultParts referencesHandler(LspSession& session, const nlohmann::json* params);
ResultParts documentSymbolHandler(LspSession& session, const nlohmann::json* params);
void didOpenHandler(LspSession& session, nlohmann::json* params);
void didChangeHandler(LspSession& session, nlohmann::json* params);
void didCloseHandler(LspSession& session, nlohmann::json* params);
void didSaveHandler(LspSession& session, nlohmann::json* params);
void didChangeWatchedFilesHandler(LspSession& session, nlohmann::json* params);

}  // namespace corvane::app::lsp
