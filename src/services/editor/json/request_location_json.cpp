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
  if (!file) return file.failure();
  auto contents = parseRequiredMember(value, kContents, parseTextField, path);
  if (!contents) return contents.failure();
  auto line = parseRequiredMember(value, kLine, parseIntField, path);
  if (!line) return line.failure();
  auto column = parseRequiredMember(value, kColumn, parseIntField, path);
  if (!column) return column.failure();
  return RequestLocation{std::move(file).value(), std::move(contents).value(), line.value(), column.value()};
}

Decoded<std::vector<RequestLocation>> parseRequestLocationList(const Json& value, const JsonPath& path) {
  return parseArrayOf(parseRequestLocation, value, path);
}

}  // namespace corvane::services
