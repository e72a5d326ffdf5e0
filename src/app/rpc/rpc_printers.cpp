/*
 * Puts the outcomes of remote calls into words or JSON. The printers for each result differ only
 * in the converter they hand to printOutcome, which chooses between failure, error and result.
 */
#include "app/rpc/rpc_printers.h"

#include <nlohmann/json.hpp>

#include "app/jsonrpc/json_text.h"
#include "text/control_characters.h"
#include "text/utf8.h"

namespace corvane::app::jsonrpc {

std::string renderRemoteError(const RemoteError& error) {
  std::string text = error.message;
  if (error.data && error.data->is_string()) {
    text += " (" + error.data->get_ref<const std::string&>() + ")";
  } else if (error.data && !error.data->is_null()) {
    // The replace handler matters: by default dump throws on a string that is not valid UTF-8, and
    // the error would be lost.
    text += " (" + error.data->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ")";
  }
  // Cleaning runs over the joined text, so it covers the message and the data alike.
  return text::withControlCharactersNamed(text::sanitizeUtf8(text));
}

std::string printFailure(const ReplyFailure& failure) {
  return std::string(parsingErrorPrefix) + text::sanitizeUtf8(failure.message);
}

std::string printInfoResult(const RequestOutcome<ServerInfo>& outcome) {
  return printOutcome(outcome, serverInfoToJSON);
}

std::string printLintResult(const RequestOutcome<std::vector<services::Lint>>& outcome) {
  return printOutcome(outcome, lintsToJSON);
}

std::string printEmptyResult(const RequestOutcome<NoResult>& outcome) {
  return printOutcome(outcome, [](NoResult) { return nlohmann::json::array(); });
}

std::string printLocationsResult(const RequestOutcome<nlohmann::json>& outcome) {
  return printOutcome(outcome, [](const nlohmann::json& list) { return list; });
}

std::string printCompletionsResult(const RequestOutcome<nlohmann::json>& outcome) { return printLocationsResult(outcome); }

}  // namespace corvane::app::jsonrpc
