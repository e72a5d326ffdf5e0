#include "app/lsp/message_loop.h"

#include <unistd.h>

#include <cerrno>
#include <exception>
#include <iostream>
#include <string>

#include "app/lsp/document_symbols.h"
#include "app/lsp/document_uri.h"
#include "app/lsp/handler_table.h"
#include "app/lsp/lsp_seam.h"
#include "services/io/io_error.h"
#include "services/json/lone_surrogates.h"
#include "services/log/fs_log.h"
#include "services/log/logger.h"

namespace corvane::app::lsp {

namespace {

enum class Next { Continue, Exit };

// True when the message went into the log.
bool logReceived(const std::string& body) {
  if (!services::logEnabled(services::kLspLoggerName, services::Priority::DEBUG)) return false;
  services::logMessage(services::kLspLoggerName, services::Priority::DEBUG, "<-- " + body);
  return true;
}

class Dispatcher {
 public:
  Dispatcher(LspSession& session, const StartupAction& startup) : session_(session), startup_(startup) {}

  Next dispatch(const std::string& body) {
    unlogged_ = logReceived(body) ? nullptr : &body;
    nlohmann::json message = nlohmann::json::parse(body, nullptr, false);
    if (message.is_discarded()) {
      // A lone surrogate escape reads as U+FFFD rather than losing the whole message.
      std::string repaired = body;
      if (services::replaceLoneSurrogateEscapes(repaired)) message = nlohmann::json::parse(repaired, nullptr, false);
    }
    if (message.is_discarded()) {
      session_.out.respondError(nullptr, {kParseError, "Parse error"});
      return Next::Continue;
    }
    if (!message.is_object()) {
      session_.out.respondError(nullptr, {kInvalidRequest, "Invalid request: not an object"});
      return Next::Continue;
    }
    auto method = message.find("method");
    if (method == message.end()) {
      // A response from the editor: the server sends no request, so nothing waits for it.
      session_.out.logNote("Ignored a response: " + body.substr(0, 200));
      return Next::Continue;
    }
    auto id = message.find("id");
    if (!method->is_string() || (id != message.end() && !id->is_string() && !id->is_number_integer())) {
      session_.out.respondError(id != message.end() ? *id : nlohmann::json(), {kInvalidRequest, "Invalid request"});
      return Next::Continue;
    }
    auto params = message.find("params");
    const nlohmann::json* paramsOrNull = params == message.end() || params->is_null() ? nullptr : &*params;
    const std::string& name = method->get_ref<const std::string&>();
    if (id == message.end()) return notification(name, paramsOrNull);
    request(*id, name, paramsOrNull);
    return Next::Continue;
  }

 private:
  Next notification(const std::string& method, const nlohmann::json* params) {
    if (method == "exit") return Next::Exit;
    if (method == "initialized" || method.starts_with("$/")) return Next::Continue;
    const HandlerEntry* entry = findHandler(method);
    // Clients send notifications the server has no use for as a matter of routine: noted, no fault.
    if (entry == nullptr || entry->isRequest) {
      session_.out.logNote("Ignored an unknown notification: " + method);
    } else if (entry->notification == nullptr) {
      session_.out.logNote("Ignored the notification " + method);
    } else {
      try {
        entry->notification(session_, params);
      } catch (const InvalidParams& invalid) {
        session_.out.logError("Invalid parameters of " + method + ": " + invalid.what());
      }
    }
    return Next::Continue;
  }

  void request(const nlohmann::json& id, const std::string& method, const nlohmann::json* params) {
    if (method == "initialize") {
      initialize(id, params);
      return;
    }
    if (!initialized_) {
      session_.out.respondError(id, {kServerNotInitialized, "Server not initialized"});
      return;
    }
    if (method == "shutdown") {
      session_.out.respond(id, "ok");
      return;
    }
    const HandlerEntry* entry = findHandler(method);
    if (entry == nullptr || (entry->request == nullptr && entry->textRequest == nullptr)) {
      std::string text = (entry == nullptr ? "Method not found: " : "No handler for request: ") + method;
      session_.out.logError(text);
      session_.out.respondError(id, {kMethodNotFound, text});
      return;
    }
    // Answered by a worker with the state as it is now: a long parse holds no other request, and
    // later changes do not reach this one.
    session_.workers.post([session = session_, entry, id, method, params = params ? *params : nlohmann::json()]() mutable {
      answer(session, *entry, id, method, params.is_null() ? nullptr : &params);
    });
  }

  static void answer(LspSession& session, const HandlerEntry& entry, const nlohmann::json& id, const std::string& method,
                     const nlohmann::json* params) {
    passLspSeam(LspSeam::RequestStarting);
    nlohmann::json result;
    std::string resultText;
    try {
      if (entry.textRequest != nullptr)
        resultText = entry.textRequest(session, params);
      else
        result = entry.request(session, params);
    } catch (const InvalidParams& invalid) {
      std::string text = "Invalid parameters of " + method + ": " + invalid.what();
      session.out.logError(text);
      session.out.respondError(id, {kInvalidParams, text});
      return;
    } catch (const std::exception& failure) {
      // On the loop, a failure here ended the run; a worker answers it as the request's error.
      session.out.logError(method + ": " + failure.what());
      session.out.respondError(id, {kInternalError, failure.what()});
      return;
    }
    if (entry.textRequest != nullptr)
      session.out.respondWithText(id, resultText);
    else
      session.out.respond(id, std::move(result));
  }

  void initialize(const nlohmann::json& id, const nlohmann::json* params) {
    initialized_ = true;
    session_.state.hierarchicalDocumentSymbols = supportsHierarchicalSymbols(params);
    std::optional<ResponseError> refused;
    try {
      enterRootDirectory(params);
      refused = startup_(session_);
    } catch (const std::exception& failure) {
      logStartingRequest();
      session_.out.respondError(id, {kInternalError, failure.what()});
      session_.out.logError(failure.what());
      return;
    }
    logStartingRequest();
    if (refused) {
      session_.out.respondError(id, *refused);
      return;
    }
    session_.out.respond(id, {{"capabilities", serverCapabilities()}});
  }

  // The path of the `file:` URI in `object`'s member `name`; empty when there is none.
  static std::string uriMemberPath(const nlohmann::json& object, const char* name) {
    auto uri = object.find(name);
    return uri != object.end() && uri->is_string() ? uriFilePath(uri->get<std::string>()) : std::string();
  }

  // The project root is `rootPath`; editors that leave the deprecated member out name it by
  // `rootUri`, and the newest by the first of `workspaceFolders` alone.
  static void enterRootDirectory(const nlohmann::json* params) {
    if (params == nullptr || !params->is_object()) return;
    std::string root;
    auto folders = params->find("workspaceFolders");
    if (auto path = params->find("rootPath"); path != params->end() && path->is_string()) {
      root = path->get<std::string>();
    } else if (auto uri = params->find("rootUri"); uri != params->end() && uri->is_string()) {
      root = uriMemberPath(*params, "rootUri");
    } else if (folders != params->end() && folders->is_array() && !folders->empty() && folders->front().is_object()) {
      root = uriMemberPath(folders->front(), "uri");
    }
    if (!root.empty() && ::chdir(root.c_str()) != 0) throw services::IoError(root, "setCurrentDirectory", errno);
  }

  // The start-up opens the log while it handles the request that came before the log: the
  // request goes in before its answer, so the log holds the whole exchange.
  void logStartingRequest() {
    if (unlogged_ != nullptr) logReceived(*unlogged_);
    unlogged_ = nullptr;
  }

  LspSession& session_;
  const StartupAction& startup_;
  bool initialized_ = false;
  const std::string* unlogged_ = nullptr;  // the message being handled, when the log did not take it
};

}  // namespace

int serveEditor(FrameReader& input, LspSession& session, const StartupAction& startup) {
  Dispatcher dispatcher(session, startup);
  for (;;) {
    Frame frame = input.next();
    if (std::holds_alternative<EndOfInput>(frame)) return 1;
    if (const auto* bad = std::get_if<BadHeader>(&frame)) {
      std::cerr << "corvane lsp: " << bad->reason << '\n';
      return 1;
    }
    const std::string& body = std::get<std::string>(frame);
    if (dispatcher.dispatch(body) == Next::Exit) return 0;
  }
}

}  // namespace corvane::app::lsp
