/*
 * Converts request locations to JSON and back under the same four keys, repairing invalid UTF-8 in
 * the file name and contents on the way out.
 */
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
  object[kContents] = jsonText(location.contents.str());
  object[kLine] = location.line;
  object[kColumn] = location.column;
  return object;
}

Decoded<RequestLocation> parseRequestLocation(const Json& value, const JsonPath& path) {
  RequestLocation location;
  // Decoded into a plain string first and moved into the record afterwards, since the record holds
  // its contents as a shared, constant text that a field decoder cannot fill in place.
  std::string contents;
  MemberReader reader(value, path);
  reader.required(kFile, location.file, parseStringField);
  reader.required(kContents, contents, parseTextField);
  reader.required(kLine, location.line, parseIntField);
  reader.required(kColumn, location.column, parseIntField);
  location.contents = std::move(contents);
  return reader.result(std::move(location));
}

}  // namespace corvane::services
