/*
 * Builds small JSON objects that nest: a range holds two positions, and a location pairs a URI
 * with a range already built.
 */
#include "app/lsp/protocol_json.h"

#include <nlohmann/json.hpp>

namespace corvane::app::lsp {

nlohmann::json positionJson(const TextLines::Position& position) {
  return {{"line", position.line}, {"character", position.character}};
}

nlohmann::json rangeJson(const TextLines::Position& start, const TextLines::Position& end) {
  return {{"start", positionJson(start)}, {"end", positionJson(end)}};
}

// The range is taken by value, so a temporary is moved in.
nlohmann::json locationJson(const std::string& uri, nlohmann::json range) {
  return {{"uri", uri}, {"range", std::move(range)}};
}

}  // namespace corvane::app::lsp
