#include "app/lsp/outgoing.h"

#include "services/log/fs_log.h"
#include "services/log/logger.h"

namespace corvane::app::lsp {

void Outgoing::send(const nlohmann::json& message) {
  // Texts from the file system may hold bytes that are not UTF-8.
  std::string body = message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (services::logEnabled(services::kLspLoggerName, services::Priority::DEBUG))
    services::logMessage(services::kLspLoggerName, services::Priority::DEBUG, "--> " + body);
  writer_.write(body);
}

void Outgoing::respond(const nlohmann::json& id, nlohmann::json result) {
  send({{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}});
}

void Outgoing::respondError(const nlohmann::json& id, const ResponseError& error) {
  nlohmann::json body = {{"code", error.code}, {"message", error.message}};
  if (!error.data.is_null()) body["data"] = error.data;
  send({{"jsonrpc", "2.0"}, {"id", id}, {"error", std::move(body)}});
}

void Outgoing::notify(const std::string& method, nlohmann::json params) {
  send({{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
}

void Outgoing::logError(const std::string& text) { notify("window/logMessage", {{"type", 1}, {"message", text}}); }

}  // namespace corvane::app::lsp
