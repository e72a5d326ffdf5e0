#pragma once

// The error of a response, apart from the messages' interface: only those who answer with one
// need the JSON value it may carry.

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "app/lsp/error_codes.h"
#include "services/json/held_json.h"

namespace corvane::app::lsp {

struct ResponseError {
  int code = kInternalError;
  std::string message;
  services::HeldJson data = std::nullopt;  // left out when absent or null
};

}  // namespace corvane::app::lsp
