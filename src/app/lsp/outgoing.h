#pragma once

// The messages the language server writes to the editor.

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <string>
#include <string_view>

#include "app/lsp/error_codes.h"
#include "app/lsp/message_framing.h"

namespace corvane::app::lsp {

struct ResponseError;  // response_error.h

// The compact JSON text of a message or of a part of one.
std::string messageText(const nlohmann::json& value);

// A request's id as the editor wrote it, kept as its JSON text and echoed unchanged: a number that
// reads only as a double (past 64 bits, with a fraction or an exponent) comes back as it was sent.
struct RequestId {
  std::string text = "null";
};

// Encodes messages, logs them on "lsp" at debug level, and frames them.
class Outgoing {
 public:
  explicit Outgoing(FrameWriter& writer) : writer_(writer) {}

  void send(const nlohmann::json& message);
  void respond(const RequestId& id, const nlohmann::json& result);
  // The answer whose result is the JSON text `result`, as messageText would write it.
  void respondWithText(const RequestId& id, std::string_view result);
  // The same for a result of `resultBytes` bytes whose text `result` gives a part at a time.
  void respondInParts(const RequestId& id, std::size_t resultBytes, const BodyParts& result);
  void respondError(const RequestId& id, const ResponseError& error);
  void notify(const std::string& method, nlohmann::json params);
  // A window/logMessage notification of type Error.
  void logError(const std::string& text);
  // A window/logMessage notification of type Log: for what is no fault of anyone.
  void logNote(const std::string& text);
  // A window/showMessage notification of type Error: shown to the user, who need not answer.
  void showError(const std::string& text);
  // The same of type Info: what the user should know, and nothing went wrong.
  void showInfo(const std::string& text);

 private:
  // The message whose body is the pieces one after the other.
  void sendPieces(std::initializer_list<std::string_view> body);

  FrameWriter& writer_;
};

}  // namespace corvane::app::lsp
