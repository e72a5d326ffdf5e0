#pragma once

// Protocol records as JSON.

#include <nlohmann/json.hpp>

#include "app/lsp/text_positions.h"

namespace corvane::app::lsp {

inline nlohmann::json positionJson(const TextLines::Position& position) {
  return {{"line", position.line}, {"character", position.character}};
}

inline nlohmann::json rangeJson(const TextLines::Position& start, const TextLines::Position& end) {
  return {{"start", positionJson(start)}, {"end", positionJson(end)}};
}

inline nlohmann::json locationJson(const std::string& uri, nlohmann::json range) {
  return {{"uri", uri}, {"range", std::move(range)}};
}

}  // namespace corvane::app::lsp
