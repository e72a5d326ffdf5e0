#pragma once

// What every handler works with: the server's state and the way to the editor.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/lsp/document_lints.h"
#include "app/lsp/lsp_state.h"
#include "app/lsp/outgoing.h"
#include "services/threads/background_workers.h"

namespace corvane::app::lsp {

struct LspSession {
  EditorState state;
  Outgoing& out;
  // Answer the requests and lint the documents off the message loop.
  services::BackgroundWorkers& workers;
  DocumentLints& lints;
};

// Parameters that do not have the shape the method needs.
class InvalidParams : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The member at a JSON pointer such as "/textDocument/uri", of the type asked
// for; throws InvalidParams when it is missing or of another type.
std::string stringParam(const nlohmann::json& params, const char* pointer);
// The same string moved out of `params`, for a text the handler keeps: a document may be megabytes.
std::string takeStringParam(nlohmann::json& params, const char* pointer);
std::int64_t integerParam(const nlohmann::json& params, const char* pointer);
// An integer that may be missing, or be of another type, without the message failing: nothing then.
std::optional<std::int64_t> optionalIntegerParam(const nlohmann::json& params, const char* pointer);
const nlohmann::json& arrayParam(const nlohmann::json& params, const char* pointer);
// The same array, for a handler that takes texts out of it.
nlohmann::json& arrayParam(nlohmann::json& params, const char* pointer);

}  // namespace corvane::app::lsp
