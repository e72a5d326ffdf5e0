#pragma once

// Building the value of a JSON text quickly, for the texts requests are made of: the value
// nlohmann::json::parse gives for the same text, built without its lexer, which takes a string
// apart byte by byte. A request carries whole source files in its strings, and reading them was a
// tenth of what the socket server spent on a request.

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "services/editor/large_document.h"

namespace corvane::app::jsonrpc {

// The value of `text` when it is one JSON value, white space around it allowed, nested no deeper
// than kMaxValueDepth, whose numbers are all integers of at most 18 digits and whose strings hold
// valid UTF-8 and no \u escape of a surrogate. Nothing for any other text, valid or not: such a text is left to nlohmann::json::parse,
// which then gives the value or the error.
std::optional<nlohmann::json> buildPlainJson(std::string_view text);

// The same value, whose first string of at least `longString` escaped bytes (a large document's
// text, which a message holds once) takes the bytes of `text` rather than a copy of them: `text`
// is then spent. Untouched when nothing is given.
std::optional<nlohmann::json> buildPlainJsonTaking(std::string& text, std::size_t longString = services::kLargeDocumentBytes);

}  // namespace corvane::app::jsonrpc
