/*
 * Checks JSON answer lists and rebuilds them from their decoded fields, so that only the known
 * members are carried over. Both list readers work alike: decode into a vector, return the failure
 * if there is one, else turn the vector back into JSON.
 */
#include "app/jsonrpc/answer_records.h"

#include "services/editor/json/completion_json.h"
#include "services/json/member_reader.h"

namespace corvane::app::jsonrpc {
namespace {

// The client's own reading of a location: its line failures write the number as the socket
// protocol's other whole numbers do.
Decoded<nlohmann::json> locFromJSON(const nlohmann::json& value, const JsonPath& path) {
  std::string file;
  std::int64_t line = 0;
  services::MemberReader reader(value, path);
  reader.required("locFName", file, services::parseTextField);
  reader.required("locLine", line, decodeInt);
  return reader.result(nlohmann::json{{"locFName", file}, {"locLine", line}});
}

}  // namespace

Decoded<nlohmann::json> locListFromJSON(const nlohmann::json& value) {
  Decoded<std::vector<nlohmann::json>> locs = services::parseArrayOf(locFromJSON, value, JsonPath());
  if (auto* failure = services::failureOf(locs)) return std::move(*failure);
  // Parentheses make an array of the vector's elements; braces would wrap that array in one more.
  return nlohmann::json(services::decodedValue(std::move(locs)));
}

Decoded<nlohmann::json> completionListFromJSON(const nlohmann::json& value) {
  Decoded<std::vector<services::Completion>> completions = services::parseCompletionList(value);
  if (auto* failure = services::failureOf(completions)) return std::move(*failure);
  return services::encodeCompletionList(services::decodedValue(std::move(completions)));
}

}  // namespace corvane::app::jsonrpc
