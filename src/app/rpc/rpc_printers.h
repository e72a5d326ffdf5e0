#pragma once

// The texts the `rpc` command prints for the outcome of a call: "Parsing error: " and the
// message when no reply arrived, "RPC error: " and the error in words for an error, and the
// result as indented JSON otherwise. No text ends with a line feed.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "app/jsonrpc/json_text.h"
#include "app/jsonrpc/remote_call.h"
#include "app/jsonrpc/wire_records.h"

namespace corvane::app::jsonrpc {

// The error in words: its message, then its data in parentheses (a text as it is, any other value
// as JSON), control characters written by name: "Method not found: lnt",
// "Wrong type for argument: file (expected String, encountered Number)".
std::string renderRemoteError(const RemoteError& error);

std::string printFailure(const ReplyFailure& failure);

template <class T, class ToJson>
std::string printOutcome(const RequestOutcome<T>& outcome, ToJson toJson) {
  if (const auto* failure = std::get_if<ReplyFailure>(&outcome)) return printFailure(*failure);
  if (const auto* error = std::get_if<RemoteError>(&outcome)) return std::string(rpcErrorPrefix) + renderRemoteError(*error);
  return indentedJson(toJson(std::get<T>(outcome)));
}

std::string printInfoResult(const RequestOutcome<ServerInfo>& outcome);
std::string printLintResult(const RequestOutcome<std::vector<services::Lint>>& outcome);
// Calls whose answer carries no value (kill, parse): "[]".
std::string printEmptyResult(const RequestOutcome<NoResult>& outcome);
// Lists of locations (references and definitions) and of completion entries, as the calls read
// them.
std::string printLocationsResult(const RequestOutcome<nlohmann::json>& outcome);
std::string printCompletionsResult(const RequestOutcome<nlohmann::json>& outcome);

}  // namespace corvane::app::jsonrpc
