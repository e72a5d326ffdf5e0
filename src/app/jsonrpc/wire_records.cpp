#include "app/jsonrpc/wire_records.h"

#include <optional>

#include "app/jsonrpc/json_text.h"
#include "parser/kernel/utf8.h"
#include "services/config/severity.h"

namespace corvane::app::jsonrpc {
namespace {

// Reads the record's fields in order, stopping at the first failure.
class FieldReader {
 public:
  explicit FieldReader(const nlohmann::json& object) : object_(object) {}

  template <class T, class Decode>
  void read(std::string_view name, T& field, Decode decode) {
    if (failure_) return;
    const nlohmann::json* member = findMember(object_, name);
    if (member == nullptr) {
      failure_ = missingKey(name);
      return;
    }
    auto decoded = decode(*member);
    if (auto* failure = std::get_if<0>(&decoded)) {
      failure_ = DecodeFailure{std::move(*failure)};
    } else {
      field = std::move(std::get<1>(decoded));
    }
  }

  template <class T>
  Decoded<T> result(T record) {
    if (failure_) return std::move(*failure_);
    return record;
  }

 private:
  const nlohmann::json& object_;
  std::optional<DecodeFailure> failure_;
};

auto decodeStringAs(std::string_view typeName) {
  return [typeName](const nlohmann::json& value) { return decodeString(value, typeName); };
}

}  // namespace

nlohmann::json lintToJSON(const Lint& lint) {
  nlohmann::json object = nlohmann::json::object();
  object["file"] = parser::sanitizeUtf8(lint.file);
  object["line"] = lint.line;
  object["column"] = lint.column;
  object["message"] = parser::isValidUtf8(lint.message) ? lint.message : parser::sanitizeUtf8(lint.message);
  object["severity"] = services::severityToJSON(lint.severity);
  return object;
}

nlohmann::json lintsToJSON(const std::vector<Lint>& lints) {
  nlohmann::json array = nlohmann::json::array();
  for (const Lint& lint : lints) array.push_back(lintToJSON(lint));
  return array;
}

std::string lintsToJSONText(const std::vector<Lint>& lints) {
  std::string text = "[";
  for (std::size_t i = 0; i < lints.size(); ++i) {
    if (i > 0) text += ',';
    text += compactJson(lintToJSON(lints[i]));
  }
  text += ']';
  return text;
}

nlohmann::json serverInfoToJSON(const ServerInfo& info) {
  nlohmann::json object = nlohmann::json::object();
  object["indexedPackages"] = info.indexedPackages;
  object["indexedPackageBodys"] = info.indexedPackageBodys;
  object["indexedEntities"] = info.indexedEntities;
  object["processPID"] = info.processPID;
  return object;
}

Decoded<Lint> lintFromJSON(const nlohmann::json& value) {
  if (!value.is_object()) return notARecord(value);
  Lint lint;
  FieldReader reader(value);
  reader.read("file", lint.file, decodeStringAs("String"));
  reader.read("line", lint.line, decodeInt);
  reader.read("column", lint.column, decodeInt);
  reader.read("message", lint.message, decodeStringAs("Text"));
  reader.read("severity", lint.severity, services::severityFromJSON);
  return reader.result(std::move(lint));
}

Decoded<std::vector<Lint>> lintsFromJSON(const nlohmann::json& value) { return decodeList<Lint>(value, lintFromJSON); }

Decoded<ServerInfo> serverInfoFromJSON(const nlohmann::json& value) {
  if (!value.is_object()) return notARecord(value);
  ServerInfo info;
  FieldReader reader(value);
  reader.read("indexedPackages", info.indexedPackages, decodeInt);
  reader.read("indexedPackageBodys", info.indexedPackageBodys, decodeInt);
  reader.read("indexedEntities", info.indexedEntities, decodeInt);
  reader.read("processPID", info.processPID, decodeInt32);
  return reader.result(info);
}

}  // namespace corvane::app::jsonrpc
