/*
 * Turns answers and notifications into JSON text and hands each to writer_ as one message.
 * Notifications are built as JSON values and pass through send, while answers are spliced from
 * text, so that the id and a ready result are copied without being encoded again. Both ways meet
 * in sendPieces, which logs the body before writing it; only respondInParts can go straight to the
 * writer.
 */
#include "app/lsp/outgoing.h"

#include <nlohmann/json.hpp>

#include "app/lsp/response_error.h"
#include "services/log/fs_log.h"
#include "services/log/logger.h"

namespace corvane::app::lsp {

// The library's default handler would throw on invalid UTF-8; this one writes U+FFFD in its place.
std::string messageText(const nlohmann::json& value) {
  // Texts from the file system may hold bytes that are not UTF-8.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Outgoing::send(const nlohmann::json& message) {
  std::string body = messageText(message);
  sendPieces({body});
}

void Outgoing::sendPieces(std::initializer_list<std::string_view> body) {
  if (services::logEnabled(services::kLspLoggerName, services::Priority::DEBUG)) {
    std::string text = "--> ";
    for (std::string_view piece : body) text += piece;
    services::logMessage(services::kLspLoggerName, services::Priority::DEBUG, text);
  }
  writer_.write(body);
}

void Outgoing::respond(const RequestId& id, const nlohmann::json& result) { respondWithText(id, messageText(result)); }

// The members of an answer in the order of an object's sorted keys, as the other messages have them.
void Outgoing::respondWithText(const RequestId& id, std::string_view result) {
  sendPieces({R"({"id":)", id.text, R"(,"jsonrpc":"2.0","result":)", result, "}"});
}

void Outgoing::respondInParts(const RequestId& id, std::size_t resultBytes, const BodyParts& result) {
  const std::string head = R"({"id":)" + id.text + R"(,"jsonrpc":"2.0","result":)";
  // The log needs the body as one text, so the parts are joined here and the memory saving is
  // given up.
  if (services::logEnabled(services::kLspLoggerName, services::Priority::DEBUG)) {
    std::string whole;
    result([&](std::string_view part) { whole += part; });
    sendPieces({head, whole, "}"});
    return;
  }
  // The length goes out ahead of the body, so resultBytes must equal what result puts. With id 7
  // and result [] it is 33 + 2 + 1 = 36, the last for the closing brace.
  writer_.write(head.size() + resultBytes + 1, [&](const std::function<void(std::string_view)>& put) {
    put(head);
    result(put);
    put("}");
  });
}

void Outgoing::respondError(const RequestId& id, const ResponseError& error) {
  nlohmann::json body = {{"code", error.code}, {"message", error.message}};
  // Absent or null data leaves the member out.
  if (error.data && !error.data->is_null()) body["data"] = *error.data;
  sendPieces({R"({"error":)", messageText(body), R"(,"id":)", id.text, R"(,"jsonrpc":"2.0"})"});
}

void Outgoing::notify(const std::string& method, nlohmann::json params) {
  send({{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
}

namespace {

// The protocol's message types.
constexpr int kErrorMessage = 1;
constexpr int kInfoMessage = 3;
constexpr int kLogMessage = 4;

}  // namespace

void Outgoing::logError(const std::string& text) {
  notify("window/logMessage", {{"type", kErrorMessage}, {"message", text}});
}

void Outgoing::logNote(const std::string& text) { notify("window/logMessage", {{"type", kLogMessage}, {"message", text}}); }

void Outgoing::showError(const std::string& text) {
  notify("window/showMessage", {{"type", kErrorMessage}, {"message", text}});
}

void Outgoing::showInfo(const std::string& text) {
  notify("window/showMessage", {{"type", kInfoMessage}, {"message", text}});
}

}  // namespace corvane::app::lsp
