#pragma once

// The error of a response, apart from the messages' interface: only those who answer with one
// need the JSON value it may carry.

#include <nlohmann/json.hpp>

#include <string>

#include "app/lsp/error_codes.h"

namespace corvane::app::lsp {

struct ResponseError {
  int code = kInternalError;
  std::string message;
  nlohmann::json data = nullptr;  // left out when null
};

}  // namespace corvane::app::lsp
