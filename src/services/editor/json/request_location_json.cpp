#include "services/editor/json/request_location_json.h"

namespace corvane::services {
namespace {

constexpr std::string_view kFile = "file";
constexpr std::string_view kContents = "contents";
constexpr std::string_view kLine = "line";
constexpr std::string_view kColumn = "column";

}  // namespace

Json requestLocationToJSON(const RequestLocation& location) {
  Json object = Json::object();
  object[kFile] = jsonText(location.file);
  object[kContents] = jsonText(location.contents);
  object[kLine] = location.line;
  object[kColumn] = location.column;
  return object;
}

Decoded<RequestLocation> parseRequestLocation(const Json& value, const JsonPath& path) {
  if (auto failure = expectRecord(value, path)) return *failure;
  auto file = parseRequiredMember(value, kFile, parseStringField, path);
  if (const auto* failure = failureOf(file)) return *failure;
  auto contents = parseRequiredMember(value, kContents, parseTextField, path);
  if (const auto* failure = failureOf(contents)) return *failure;
  auto line = parseRequiredMember(value, kLine, parseIntField, path);
  if (const auto* failure = failureOf(line)) return *failure;
  auto column = parseRequiredMember(value, kColumn, parseIntField, path);
  if (const auto* failure = failureOf(column)) return *failure;
  return RequestLocation{decodedValue(std::move(file)), decodedValue(std::move(contents)), decodedValue(std::move(line)), decodedValue(std::move(column))};
}

Decoded<std::vector<RequestLocation>> parseRequestLocationList(const Json& value, const JsonPath& path) {
  return parseArrayOf(parseRequestLocation, value, path);
}

}  // namespace corvane::services
