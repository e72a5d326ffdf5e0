#pragma once

// Answering one decoded JSON-RPC 2.0 request value (a request object or a
// batch array) through a method table.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "app/server/rpc_method.h"

namespace corvane::app::server {

// The compact JSON text of the response object, of the array of responses of
// a batch, or nothing for a notification and a batch of notifications only. Values that are no valid
// request are answered with -32600 and "id" null, unknown methods with
// -32601, parameters that do not bind with -32602. Handlers run on the
// calling thread; a failure they throw passes through.
std::optional<AnswerText> answerRequestValue(const std::vector<MethodRegistration>& table,
                                             const nlohmann::json& value);

}  // namespace corvane::app::server
