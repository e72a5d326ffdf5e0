/*
 * Declares builders against the forward-declared JSON type, so code that makes or uses their
 * results must include the full nlohmann header.
 */
#pragma once

// Protocol records as JSON.

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "app/lsp/text_positions.h"

namespace corvane::app::lsp {

nlohmann::json positionJson(const TextLines::Position& position);

nlohmann::json rangeJson(const TextLines::Position& start, const TextLines::Position& end);

nlohmann::json locationJson(const std::string& uri, nlohmann::json range);

}  // namespace corvane::app::lsp
