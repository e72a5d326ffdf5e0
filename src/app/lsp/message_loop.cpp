#include "app/lsp/message_loop.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>

#include "app/jsonrpc/json_value_reader.h"
#include "app/jsonrpc/plain_json.h"
#include "app/jsonrpc/sent_ids.h"
#include "app/lsp/configuration_saved.h"
#include "app/lsp/handler_table.h"
#include "app/lsp/lsp_seam.h"
#include "app/lsp/protocol_records.h"
#include "app/lsp/requests_in_flight.h"
#include "app/lsp/response_error.h"
#include "services/config/config.h"
#include "services/io/io_error.h"
#include "services/log/fs_log.h"
#include "services/log/logger.h"

namespace corvane::app::lsp {

namespace {

enum class Next { Continue, Exit };

// Where the editor has brought the run: the protocol's life cycle.
enum class Phase { Uninitialized, Initialized, ShutDown };

// The value of a message's body; white space alone may follow it. With `mayTake`, a document's
// text takes the body's bytes (the body is then spent), so that a large text is held once.
jsonrpc::ValueOutcome readMessage(std::string& body, bool mayTake) {
  // Most messages are plain JSON, read in one pass over the body; the scan is for the others.
  if (std::optional<nlohmann::json> plain = mayTake ? jsonrpc::buildPlainJsonTaking(body) : jsonrpc::buildPlainJson(body))
    return *std::move(plain);
  jsonrpc::JsonValueScanner scanner(std::max<std::size_t>(body.size(), 1));
  scanner.feed(body);
  scanner.feed({});
  if (scanner.status() == jsonrpc::JsonValueScanner::Status::Complete &&
      body.find_first_not_of(" \t\r\n", body.size() - scanner.unusedInLastChunk()) != std::string::npos)
    return jsonrpc::ValueParseError{{"JSON value"}, "more after the value"};
  return jsonrpc::parseScannedValue(scanner);
}

// True when the message went into the log.
bool logReceived(const std::string& body) {
  if (!services::logEnabled(services::kLspLoggerName, services::Priority::DEBUG)) return false;
  services::logMessage(services::kLspLoggerName, services::Priority::DEBUG, "<-- " + body);
  return true;
}

// The id of the message `body` as it was written. Only a number the reader holds as a double
// needs the text read again: every other id reads back as it was sent.
RequestId sentId(const nlohmann::json& id, const std::string& body) {
  if (id.is_number_float()) {
    const jsonrpc::SentIds sent = jsonrpc::doubleIdTexts(body);
    if (const std::string* text = sent.of(0)) return {*text};
  }
  return {messageText(id)};
}

bool isWatchConfigurationAnswer(const nlohmann::json& message) {
  auto id = message.find("id");
  return id != message.end() && id->is_string() && id->get_ref<const std::string&>() == kWatchConfigurationRequestId;
}

class Dispatcher {
 public:
  Dispatcher(LspSession& session, const StartupAction& startup) : session_(session), startup_(startup) {}

  bool shutDown() const { return phase_ == Phase::ShutDown; }

  Next dispatch(std::string& body) {
    unlogged_ = logReceived(body) ? nullptr : &body;
    // Read as the socket server reads a request: nesting and size bounded, the same fast path.
    // Before initialize the body may yet go into the log.
    jsonrpc::ValueOutcome outcome = readMessage(body, phase_ != Phase::Uninitialized);
    if (auto* failure = std::get_if<jsonrpc::ValueParseError>(&outcome)) {
      session_.out.respondError({}, {kParseError, "Parse error: " + failure->message});
      return Next::Continue;
    }
    nlohmann::json message = std::move(std::get<nlohmann::json>(outcome));
    if (!message.is_object()) {
      session_.out.respondError({}, {kInvalidRequest, "Invalid request: not an object"});
      return Next::Continue;
    }
    auto method = message.find("method");
    if (method == message.end()) {
      // A response from the editor: the server's one request (to watch the configuration file)
      // waits for none, whatever it says. Others are noted; a body whose string took its bytes is
      // written again from its value.
      if (isWatchConfigurationAnswer(message)) return Next::Continue;
      session_.out.logNote("Ignored a response: " + (body.empty() ? message.dump() : body).substr(0, 200));
      return Next::Continue;
    }
    auto id = message.find("id");
    // An id is a string or a number; one of another kind cannot be echoed, and is answered as an
    // invalid request without an id, as JSON-RPC asks.
    const bool validId = id == message.end() || id->is_string() || id->is_number();
    // A message of another version of the protocol, or of none, is no request of this one.
    auto version = message.find("jsonrpc");
    const bool validVersion = version != message.end() && version->is_string() && version->get_ref<const std::string&>() == "2.0";
    if (!method->is_string() || !validId || !validVersion) {
      session_.out.respondError(validId && id != message.end() ? sentId(*id, body) : RequestId{},
                                {kInvalidRequest, "Invalid request"});
      return Next::Continue;
    }
    auto params = message.find("params");
    nlohmann::json* paramsOrNull = params == message.end() || params->is_null() ? nullptr : &*params;
    const std::string& name = method->get_ref<const std::string&>();
    if (id == message.end()) return notification(name, paramsOrNull);
    request(sentId(*id, body), name, paramsOrNull);
    return Next::Continue;
  }

 private:
  Next notification(const std::string& method, nlohmann::json* params) {
    if (method == "exit") return Next::Exit;
    // Before initialize the editor may send only exit; anything else is dropped unread.
    if (phase_ == Phase::Uninitialized) return Next::Continue;
    if (method == "initialized") {
      askToWatchConfiguration(session_);
      return Next::Continue;
    }
    if (method.starts_with("$/")) return Next::Continue;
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

  void request(const RequestId& id, const std::string& method, const nlohmann::json* params) {
    if (phase_ == Phase::ShutDown) {
      session_.out.respondError(id, {kInvalidRequest, "Invalid request: the server is shut down"});
      return;
    }
    if (method == "initialize") {
      if (phase_ != Phase::Uninitialized) {
        session_.out.respondError(id, {kInvalidRequest, "Invalid request: the server is already initialized"});
        return;
      }
      initialize(id, params);
      return;
    }
    if (phase_ == Phase::Uninitialized) {
      session_.out.respondError(id, {kServerNotInitialized, "Server not initialized"});
      return;
    }
    if (method == "shutdown") {
      // Every request before it is answered first, so that exit loses none.
      inFlight_->waitForNone();
      phase_ = Phase::ShutDown;
      session_.out.respond(id, nullptr);
      return;
    }
    const HandlerEntry* entry = findHandler(method);
    if (entry == nullptr || !entry->answers()) {
      // The answer says it: no fault of the server's to log.
      std::string text = (entry == nullptr ? "Method not found: " : "No handler for request: ") + method;
      session_.out.respondError(id, {kMethodNotFound, text});
      return;
    }
    // Answered by a worker with the state as it is now: a long parse holds no other request, and
    // later changes do not reach this one.
    inFlight_->started();
    session_.workers.post([session = session_, inFlight = inFlight_, entry, id, method,
                           params = params ? *params : nlohmann::json()]() mutable {
      struct Finished {
        RequestsInFlight& requests;
        ~Finished() { requests.finished(); }
      } finished{*inFlight};  // however the answer ends
      answer(session, *entry, id, method, params.is_null() ? nullptr : &params);
    });
  }

  static void answer(LspSession& session, const HandlerEntry& entry, const RequestId& id, const std::string& method,
                     const nlohmann::json* params) {
    passLspSeam(LspSeam::RequestStarting);
    nlohmann::json result;
    std::shared_ptr<const std::string> resultText;
    ResultParts resultParts;
    try {
      if (entry.textRequest != nullptr)
        resultText = entry.textRequest(session, params);
      else if (entry.partsRequest != nullptr)
        resultParts = entry.partsRequest(session, params);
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
      session.out.respondWithText(id, *resultText);
    else if (entry.partsRequest != nullptr)
      session.out.respondInParts(id, resultParts.bytes, resultParts.write);
    else
      session.out.respond(id, std::move(result));
  }

  void initialize(const RequestId& id, const nlohmann::json* params) {
    phase_ = Phase::Initialized;
    const InitializeParams read = initializeParams(params);
    session_.state.hierarchicalDocumentSymbols = read.hierarchicalDocumentSymbols;
    session_.state.diagnosticVersions = read.diagnosticVersions;
    session_.state.watchedFilesRegistration = read.watchedFilesRegistration;
    std::optional<std::string> notice;
    try {
      if (!read.root.empty() && ::chdir(read.root.c_str()) != 0) {
        // An editor set up with a file for the project's root: said so, not as a failed call.
        if (errno == ENOTDIR)
          throw std::runtime_error(read.root + ": is a file, not the project's folder (give the folder that holds " +
                                   services::kConfigFileName + ")");
        throw services::IoError(read.root, "setCurrentDirectory", errno);
      }
      notice = startup_(session_);
    } catch (const std::exception& failure) {
      logStartingRequest();
      session_.out.respondError(id, {kInternalError, failure.what()});
      session_.out.logError(failure.what());
      return;
    }
    logStartingRequest();
    session_.out.respond(id, {{"capabilities", serverCapabilities()}});
    // After the answer: some clients show nothing that comes before it. A refused initialize
    // would be told twice by some, and not at all by others.
    if (notice) session_.out.showError(*notice);
  }

  // The start-up opens the log while it handles the request that came before the log: the
  // request goes in before its answer, so the log holds the whole exchange.
  void logStartingRequest() {
    if (unlogged_ != nullptr) logReceived(*unlogged_);
    unlogged_ = nullptr;
  }

  LspSession& session_;
  const StartupAction& startup_;
  Phase phase_ = Phase::Uninitialized;
  // Shared with the workers, which may still end a request after the loop has ended.
  std::shared_ptr<RequestsInFlight> inFlight_ = std::make_shared<RequestsInFlight>();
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
    std::string& body = std::get<std::string>(frame);
    // An exit the editor did not announce with shutdown ends the run as a failure.
    if (dispatcher.dispatch(body) == Next::Exit) return dispatcher.shutDown() ? 0 : 1;
  }
}

}  // namespace corvane::app::lsp
