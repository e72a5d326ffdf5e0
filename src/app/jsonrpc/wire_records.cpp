/*
 * Turns lint findings and server information into JSON and back. Writers and readers spell the
 * same keys separately, so a changed key has to change on both sides. The readers pass each member
 * through a MemberReader, whose result() gives either the filled record or the failure.
 */
#include "app/jsonrpc/wire_records.h"

#include "app/jsonrpc/json_text.h"
#include "services/config/severity.h"
#include "services/editor/json/json_fields.h"
#include "services/json/member_reader.h"

namespace corvane::app::jsonrpc {
namespace {

Decoded<services::SeverityLevel> decodeSeverity(const nlohmann::json& value, const JsonPath& path) {
  // severityFromName has to know each name that severityToJSON writes, or a finding would not
  // survive the trip over the socket.
  return services::decodeByName<services::SeverityLevel>(value, path, services::severityFromName);
}

}  // namespace

nlohmann::json lintToJSON(const services::Lint& lint) {
  nlohmann::json object = nlohmann::json::object();
  // By default nlohmann's dump() throws on strings that are not valid UTF-8, so the file and the
  // message both pass through jsonText first.
  object["file"] = services::jsonText(lint.file);
  object["line"] = lint.line;
  object["column"] = lint.column;
  object["message"] = services::jsonText(lint.message);
  object["severity"] = services::severityToJSON(lint.severity);
  return object;
}

nlohmann::json lintsToJSON(const std::vector<services::Lint>& lints) {
  // Starting from array() makes an empty list travel as `[]`; a default-constructed value would
  // travel as `null`.
  nlohmann::json array = nlohmann::json::array();
  for (const services::Lint& lint : lints) array.push_back(lintToJSON(lint));
  return array;
}

nlohmann::json serverInfoToJSON(const ServerInfo& info) {
  nlohmann::json object = nlohmann::json::object();
  object["indexedPackages"] = info.indexedPackages;
  object["indexedPackageBodys"] = info.indexedPackageBodys;
  object["indexedEntities"] = info.indexedEntities;
  object["processPID"] = info.processPID;
  return object;
}

Decoded<services::Lint> lintFromJSON(const nlohmann::json& value, const JsonPath& path) {
  services::Lint lint;
  services::MemberReader reader(value, path);
  reader.required("file", lint.file, services::parseStringField);
  reader.required("line", lint.line, decodeInt);
  reader.required("column", lint.column, decodeInt);
  reader.required("message", lint.message, services::parseTextField);
  reader.required("severity", lint.severity, decodeSeverity);
  // After a failed member the record is only partly filled, and result() returns the failure in
  // its place.
  return reader.result(std::move(lint));
}

Decoded<std::vector<services::Lint>> lintsFromJSON(const nlohmann::json& value) {
  return services::parseArrayOf(lintFromJSON, value, JsonPath());
}

Decoded<ServerInfo> serverInfoFromJSON(const nlohmann::json& value) {
  ServerInfo info;
  services::MemberReader reader(value, JsonPath());
  reader.required("indexedPackages", info.indexedPackages, decodeInt);
  reader.required("indexedPackageBodys", info.indexedPackageBodys, decodeInt);
  reader.required("indexedEntities", info.indexedEntities, decodeInt);
  // The field has 32 bits, so 3000000000 is refused here although decodeInt would accept it.
  reader.required("processPID", info.processPID, decodeInt32);
  return reader.result(info);
}

}  // namespace corvane::app::jsonrpc
